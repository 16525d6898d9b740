// Long commands under their progress window, driven as a user would: the
// window comes up after half a second of work, the program paints, input
// reaches only the progress window, Stop ends the work within half a second
// with "Stopped.", the boxes come as they come without it, and closing the
// main window asks to stop first.
#include "shell/app/command_work.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/window/tamrix_window.h"
#include "editor_test_files.h"
#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "examples/settings.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/window_widget.h"
#include "running_app.h"
#include "show_progress_after.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kStrokes1023 = 423;
constexpr int kCounterTraining = 531;
constexpr int kTrain = 342;
constexpr int kRetrain = 343;
constexpr int kThreeNeuronsBest = 484;
constexpr int kOneNeuronBest = 345;
constexpr int kRun = 341;

std::vector<std::string> LabelsOf(QWidget* window) {
  std::vector<std::string> texts;
  for (const QLabel* label : window->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
  return texts;
}

const QString kStopQuestion = "A command is still running.\nStop it and close the program?";

// Watches the program while commands run, from a timer that fires wherever
// the program lets events through: answers every box as it comes and notes
// the progress window, the moment it shows as well, however short the work.
class Watch : public QObject {
 public:
  Watch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(5);
    QApplication::instance()->installEventFilter(this);
  }
  ~Watch() override { QApplication::instance()->removeEventFilter(this); }

  struct Box {
    BoxSeen seen;
    Clock::time_point at;
    bool progressUp;  // the progress window was still up beside the box
  };
  std::vector<Box> boxes;
  // The answer to the question whether to stop the command; every other
  // question is answered No.
  int stopAnswer = QMessageBox::No;
  std::optional<Clock::time_point> progressFirstSeen;
  std::vector<std::string> progressLabels;
  // Called at every tick while the progress window is up.
  std::function<void(QDialog*)> whileProgress;

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const Box& box : boxes) texts.push_back(box.seen.caption + "|" + box.seen.text);
    return texts;
  }
  void Clear() {
    boxes.clear();
    progressFirstSeen.reset();
    progressLabels.clear();
    whileProgress = nullptr;
  }

 private:
  void Tick() {
    if (QWidget* modal = QApplication::activeModalWidget(); qobject_cast<QMessageBox*>(modal) != nullptr) {
      auto* box = static_cast<QMessageBox*>(modal);
      const bool ok = (box->standardButtons() & QMessageBox::Ok) != 0;
      const int button = ok ? QMessageBox::Ok : box->text() == kStopQuestion ? stopAnswer : QMessageBox::No;
      const Clock::time_point at = Clock::now();
      const bool progressUp = ProgressWindow() != nullptr;
      boxes.push_back({ReadAndAnswer(modal, button), at, progressUp});
      return;
    }
    if (QDialog* progress = ProgressWindow()) WhileProgress(progress);
  }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Show && receiver->isWidgetType() && receiver == ProgressWindow()) {
      WhileProgress(static_cast<QDialog*>(receiver));
    }
    return false;
  }

  void WhileProgress(QDialog* progress) {
    if (!progressFirstSeen) {
      progressFirstSeen = Clock::now();
      progressLabels = LabelsOf(progress);
    }
    if (whileProgress) whileProgress(progress);
  }

  QTimer timer_;
};

// Counts the paint events of the main window's widgets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QMainWindow* main) : main_(main) { QApplication::instance()->installEventFilter(this); }
  ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == main_) ++paints;
    return false;
  }

 private:
  QMainWindow* main_;
};

using editor::test::ReadBytes;

// The program with the 1023-class stroke set generated and trained, its
// output file open, and an unsaved document that no command may cost.
class LongCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    running.frame().sendCommand(kStrokes1023);
    running.frame().sendCommand(kTrain);
    ASSERT_EQ(kv_OpenOutputFile(), 0);
    running.choose("File", "New");
    documentWindow = ActiveDocument(running);
    document = platform::widgetOf(*documentWindow);
    QTest::keyClicks(document, "unsaved");
    running.settle();
    watch.Clear();
  }
  void TearDown() override { kv_CloseOutputFile(); }

  std::string DocumentText() const { return std::string(documentWindow->GetDocument().Lines()[0]); }

  RunningApp running;
  Watch watch;
  editor::tamrixWindow* documentWindow = nullptr;
  QWidget* document = nullptr;
};

// The patterns of the store, in order, with the lists' sizes.
std::vector<std::int32_t> StoreContents() {
  std::vector<std::int32_t> contents{sizeList.Size(), neuronList.Size()};
  engine::forEachStoredPattern([&](std::span<const std::int32_t> pattern) {
    contents.push_back(static_cast<std::int32_t>(pattern.size()));
    contents.insert(contents.end(), pattern.begin(), pattern.end());
  });
  return contents;
}

// Stops the command as soon as its progress window is up.
void StopAtOnce(Watch& watch) {
  watch.whileProgress = [](QDialog* progress) { ClickStop(progress); };
}

// The set's training file with its vectors 12 times over: trained or
// retrained with their scaled and shifted copies (symmetry 23), a few
// seconds of work.
constexpr int kScaledAndShifted = 23;
std::string LongTrainingText() {
  const std::string training = ReadBytes(engineSettings.trainingFileName);
  std::string longer = training;
  const std::string vectors = training.substr(training.find("\r\n1387\r\n") + 8);
  for (int copy = 1; copy < 12; ++copy) longer += vectors;
  return longer;
}

TEST_F(LongCommands, ALongRecognitionShowsItsProgressPaintsAndStopsWithinHalfASecondOfStop) {
  const std::int32_t storeSize = sizeList.Size();
  const PaintCounter counter(running.window());
  std::optional<Clock::time_point> stoppedAt;
  int paintsBeforeUpdate = -1;
  int paintsWhileWorking = 0;
  watch.whileProgress = [&](QDialog* progress) {
    if (paintsBeforeUpdate < 0) {
      paintsBeforeUpdate = counter.paints;
      running.window()->update();
      // Typed at the document while the work runs: it does not reach it.
      QTest::keyClicks(document, "typed");
      return;
    }
    paintsWhileWorking = counter.paints - paintsBeforeUpdate;
    if (!stoppedAt && Clock::now() - *watch.progressFirstSeen >= 500ms) {
      stoppedAt = Clock::now();
      ClickStop(progress);
    }
  };
  const Clock::time_point start = Clock::now();
  running.frame().sendCommand(kThreeNeuronsBest);

  ASSERT_TRUE(watch.progressFirstSeen.has_value());
  EXPECT_GE(*watch.progressFirstSeen - start, CommandWork::kShowAfter);
  EXPECT_LT(*watch.progressFirstSeen - start, CommandWork::kShowAfter + 300ms);
  EXPECT_EQ(watch.progressLabels, (std::vector<std::string>{"Run > Recognition > 3 Neurons, Best", "Elapsed time: 0:00"}));
  EXPECT_GT(paintsWhileWorking, 0) << "the main window paints while the work runs";
  ASSERT_TRUE(stoppedAt.has_value());
  ASSERT_EQ(watch.BoxTexts(), (std::vector<std::string>{"Information|Stopped."}));
  EXPECT_LT(watch.boxes[0].at - *stoppedAt, 500ms);
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_EQ(sizeList.Size(), storeSize) << "the store is intact";
  kv_CloseOutputFile();
  EXPECT_NE(ReadBytes(engineSettings.outputFileName).find(" ---------------------------- "), std::string::npos)
      << "the lines written so far";

  // The program goes on: the typed text never reached the document, and
  // the next command runs.
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  watch.Clear();
  running.frame().sendCommand(kOneNeuronBest);
  ASSERT_EQ(watch.boxes.size(), 1u);
  EXPECT_NE(watch.boxes[0].seen.text, "Stopped.");
  EXPECT_EQ(DocumentText(), "unsaved");
}

// A long retraining, stopped: the store is the one trained before it.
TEST_F(LongCommands, AStoppedRetrainingLeavesTheStoreAsItWas) {
  std::ofstream(engineSettings.retrainingFileName, std::ios::binary) << LongTrainingText();
  engineSettings.symmetryType = kScaledAndShifted;
  const std::vector<std::int32_t> trained = StoreContents();
  StopAtOnce(watch);
  running.frame().sendCommand(kRetrain);
  ASSERT_TRUE(watch.progressFirstSeen.has_value());
  EXPECT_EQ(watch.BoxTexts(), (std::vector<std::string>{"Information|Stopped."}));
  EXPECT_EQ(StoreContents(), trained);
  EXPECT_EQ(DocumentText(), "unsaved");
}

// Run trains and then recognises: long or short, it shows the same boxes in
// the same order, the long one after its progress window has gone.
TEST_F(LongCommands, ALongCommandShowsItsBoxesAsAShortOneDoes) {
  struct Case {
    const char* what;
    bool outputOpen;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"recognised", true, {"Information|Run end! "}},
      {"the output file closed", false, {" Recognition| The Output File is not opened "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.outputOpen) kv_CloseOutputFile();
    watch.Clear();
    {
      const ShowProgressAfter shortCommand(ShowProgressAfter::kNever);
      running.frame().sendCommand(kRun);
    }
    EXPECT_FALSE(watch.progressFirstSeen.has_value()) << "short";
    EXPECT_EQ(watch.BoxTexts(), c.boxes);

    watch.Clear();
    {
      const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
      running.frame().sendCommand(kRun);
    }
    EXPECT_TRUE(watch.progressFirstSeen.has_value()) << "long";
    EXPECT_EQ(watch.BoxTexts(), c.boxes);
    bool progressGoneAtTheBox = true;
    for (const Watch::Box& box : watch.boxes) progressGoneAtTheBox = progressGoneAtTheBox && !box.progressUp;
    EXPECT_TRUE(progressGoneAtTheBox);
  }
}

// A generator stopped on its way: neither its half file nor the older file
// of the name is left, and nothing opens it.
TEST_F(LongCommands, AStoppedGeneratorLeavesNoFile) {
  exampleSettings.trainingVectorCount = 5'000'000;
  const std::size_t documents = running.documentTitles().size();
  StopAtOnce(watch);
  running.frame().sendCommand(kCounterTraining);
  ASSERT_TRUE(watch.progressFirstSeen.has_value());
  EXPECT_EQ(watch.progressLabels.front(), "Sets > Segment Counter > Training Data");
  EXPECT_EQ(watch.BoxTexts(), (std::vector<std::string>{"Information|Stopped."}));
  EXPECT_FALSE(std::filesystem::exists(engineSettings.trainingFileName));
  EXPECT_EQ(running.documentTitles().size(), documents);
}

// Closing the main window while the progress window is up asks first: No
// goes on with the work, Yes stops it and then closes, with the documents'
// own questions.
TEST_F(LongCommands, ClosingTheMainWindowWhileACommandWorksAsksToStopItFirst) {
  struct Case {
    int answer;
    std::vector<std::string> boxes;
    bool closed;
  };
  const std::string stopQuestion = "Quentivar Vantorique|A command is still running.\nStop it and close the program?";
  const std::string saveQuestion = "Untitled|This file has changed. Do you want to save the changes?";
  const Case cases[] = {
      {QMessageBox::No, {stopQuestion, "Information|Stopped."}, false},
      {QMessageBox::Yes, {stopQuestion, saveQuestion}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    watch.Clear();
    watch.stopAnswer = c.answer;
    bool closeAsked = false;
    watch.whileProgress = [&](QDialog* progress) {
      if (!closeAsked) {
        closeAsked = true;
        // As the window manager does, from outside the watch's own tick.
        QTimer::singleShot(0, running.window(), [this] { running.window()->close(); });
      } else if (!watch.boxes.empty()) {
        ClickStop(progress);  // the work went on after No
      }
    };
    running.frame().sendCommand(kThreeNeuronsBest);
    running.settle();
    EXPECT_EQ(watch.BoxTexts(), c.boxes);
    EXPECT_EQ(running.frame().isVisible(), !c.closed);
  }
}

}  // namespace
