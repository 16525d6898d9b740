// Long commands under their progress window, driven as a user would: the
// window comes up at the first watch after half a second of work, the
// program paints, input reaches only the progress window, Stop ends the work
// at the watch that takes it with "Stopped.", the boxes come as they come
// without it, and closing the main window asks to stop first. A command is
// long or short as the test sets it, and the test acts at known watches of
// the work, whatever the machine's pace.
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
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "at_every_watch.h"
#include "editor/window/tamrix_window.h"
#include "editor_test_files.h"
#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "examples/settings.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/window_widget.h"
#include "progress/work_progress.h"
#include "running_app.h"
#include "show_progress_after.h"
#include "stroke_set.h"
#include "watch_at_every_boundary.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kCounterTraining = 531;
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

// Watches the program while commands run: answers every box as it comes,
// from a timer that fires wherever the program lets events through, and
// notes the progress window, calling whileProgress at every watch of the
// work while the window is up.
class Watch {
 public:
  Watch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(5);
  }

  struct Box {
    BoxSeen seen;
    bool progressUp;  // the progress window was still up beside the box
  };
  std::vector<Box> boxes;
  // The answer to the question whether to stop the command; every other
  // question is answered No.
  int stopAnswer = QMessageBox::No;
  bool progressSeen = false;
  std::vector<std::string> progressLabels;  // as the window first showed
  std::function<void(QDialog*)> whileProgress;

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const Box& box : boxes) texts.push_back(box.seen.caption + "|" + box.seen.text);
    return texts;
  }
  void Clear() {
    boxes.clear();
    progressSeen = false;
    progressLabels.clear();
    whileProgress = nullptr;
  }

 private:
  void Tick() {
    if (QWidget* modal = QApplication::activeModalWidget(); qobject_cast<QMessageBox*>(modal) != nullptr) {
      auto* box = static_cast<QMessageBox*>(modal);
      const bool ok = (box->standardButtons() & QMessageBox::Ok) != 0;
      const int button = ok ? QMessageBox::Ok : box->text() == kStopQuestion ? stopAnswer : QMessageBox::No;
      const bool progressUp = ProgressWindow() != nullptr;
      boxes.push_back({ReadAndAnswer(modal, button), progressUp});
    }
  }

  void AtWatch(QDialog* progress) {
    if (!progressSeen) {
      progressSeen = true;
      progressLabels = LabelsOf(progress);
    }
    if (whileProgress) whileProgress(progress);
  }

  QTimer timer_;
  AtEveryWatch atEveryWatch_{[this](QDialog* progress) { AtWatch(progress); }};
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

// The program with an unsaved document that no command may cost.
class CommandWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    running.choose("File", "New");
    documentWindow = ActiveDocument(running);
    document = platform::widgetOf(*documentWindow);
    QTest::keyClicks(document, "unsaved");
    running.settle();
    watch.Clear();
  }

  std::string DocumentText() const { return std::string(documentWindow->GetDocument().Lines()[0]); }

  RunningApp running;
  Watch watch;
  editor::tamrixWindow* documentWindow = nullptr;
  QWidget* document = nullptr;
};

// One watch of the work as the progress library makes it: when it began
// and ended, whether the progress window was up after it, whether it
// stopped the work.
struct Watched {
  Clock::time_point from;
  Clock::time_point to;
  bool progressUp;
  bool stop;
};

// While it lives, the work's watches go to the command's watch through it,
// at the library's own interval, each noted.
class TimedWatches : public progress::WorkWatcher {
 public:
  TimedWatches(CommandWork& work, std::vector<Watched>& watches)
      : work_(work), watches_(watches), previous_(progress::InstallWorkWatcher(this)) {}
  ~TimedWatches() override { progress::InstallWorkWatcher(previous_); }
  TimedWatches(const TimedWatches&) = delete;
  TimedWatches& operator=(const TimedWatches&) = delete;

  bool Watch() override {
    const Clock::time_point from = Clock::now();
    const bool stop = work_.Watch();
    watches_.push_back({from, Clock::now(), ProgressWindow() != nullptr, stop});
    return stop;
  }

 private:
  CommandWork& work_;
  std::vector<Watched>& watches_;
  progress::WorkWatcher* previous_;
};

// Work of boundaries alone, as long as goOn says: it lasts until the test
// lets it end (or stops it), and a minute at most, after which the test
// fails on what it waited for.
void WorkWhile(const std::function<bool()>& goOn) {
  const Clock::time_point giveUp = Clock::now() + 60s;
  while (goOn() && Clock::now() < giveUp) progress::atSlowBoundary();
}

// The window comes up at the first watch once half a second of work has
// passed: none before it, and not a watch later.
TEST_F(CommandWatch, TheProgressWindowComesUpAtTheFirstWatchAfterHalfASecondOfWork) {
  const ShowProgressAfter programsOwn(CommandWork::kShowAfter);
  CommandWork work(running.frame(), running.app());
  std::vector<Watched> watches;
  Clock::time_point workStart;
  const Clock::time_point beforeTheCommand = Clock::now();
  work.Run(kThreeNeuronsBest, [&] {
    workStart = Clock::now();
    const TimedWatches timed(work, watches);
    WorkWhile([] { return ProgressWindow() == nullptr; });
    return true;
  });

  std::size_t shown = 0;
  while (shown < watches.size() && !watches[shown].progressUp) ++shown;
  ASSERT_LT(shown, watches.size()) << "the window came up";
  ASSERT_GT(shown, 0u) << "not at the work's first watch";
  EXPECT_GE(watches[shown].to - beforeTheCommand, CommandWork::kShowAfter) << "not before half a second";
  EXPECT_LT(watches[shown - 1].from - workStart, CommandWork::kShowAfter) << "at the first watch after it";
  EXPECT_EQ(watch.progressLabels, (std::vector<std::string>{CommandText(kThreeNeuronsBest), "Elapsed time: 0:00"}));
  EXPECT_EQ(ProgressWindow(), nullptr) << "gone with the command";
}

// While the window is up the work lets the program paint and keeps the
// input from the other windows; Stop ends the work at the watch that takes
// it (a watch comes every 25 ms of work), with "Stopped.".
TEST_F(CommandWatch, WhileTheWindowIsUpTheProgramPaintsTakesNoInputAndStopEndsTheWorkAtItsWatch) {
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  const PaintCounter counter(running.window());
  int paintsBeforeUpdate = -1;
  std::optional<Clock::time_point> stoppedAt;
  watch.whileProgress = [&](QDialog* progress) {
    if (paintsBeforeUpdate < 0) {
      paintsBeforeUpdate = counter.paints;
      running.window()->update();
      // Typed at the document while the work runs: it does not reach it.
      QTest::keyClicks(document, "typed");
    } else if (!stoppedAt && counter.paints > paintsBeforeUpdate) {
      stoppedAt = Clock::now();
      ClickStop(progress);
    }
  };
  CommandWork work(running.frame(), running.app());
  std::vector<Watched> watches;
  work.Run(kThreeNeuronsBest, [&] {
    const TimedWatches timed(work, watches);
    WorkWhile([] { return true; });
    return true;
  });

  ASSERT_TRUE(stoppedAt.has_value()) << "the main window painted while the work ran";
  ASSERT_FALSE(watches.empty());
  EXPECT_TRUE(watches.back().stop);
  EXPECT_LE(watches.back().from, *stoppedAt) << "no watch after the one that took the Stop";
  EXPECT_EQ(watch.BoxTexts(), (std::vector<std::string>{"Information|Stopped."}));
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_EQ(DocumentText(), "unsaved");
}

// The 1023-class stroke set generated and trained, its output file open.
class LongCommands : public CommandWatch {
 protected:
  void SetUp() override {
    GenerateAndTrainTheStrokeSet(running);
    ASSERT_EQ(kv_OpenOutputFile(), 0);
    CommandWatch::SetUp();
  }
  void TearDown() override { kv_CloseOutputFile(); }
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

// A recognition stopped on its way ends at the watch that takes the Stop,
// with "Stopped.": the store is intact, the output file holds the lines
// written so far, the text typed meanwhile never reached the document, and
// the next command runs.
TEST_F(LongCommands, ALongRecognitionShowsItsProgressAndStopEndsItAtTheWatchThatTakesIt) {
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  const WatchAtEveryBoundary atEachVector;
  // Past the test of the recognition file (a watch for each of its one or
  // two blocks) and into the vectors, a watch each and more.
  constexpr int kStopAtWatch = 10;
  const std::int32_t storeSize = sizeList.Size();
  int watches = 0;
  watch.whileProgress = [&](QDialog* progress) {
    if (++watches == 1) QTest::keyClicks(document, "typed");
    if (watches == kStopAtWatch) ClickStop(progress);
  };
  running.frame().sendCommand(kThreeNeuronsBest);

  ASSERT_TRUE(watch.progressSeen);
  EXPECT_EQ(watch.progressLabels, (std::vector<std::string>{"Run > Recognition > 3 Neurons, Best", "Elapsed time: 0:00"}));
  EXPECT_EQ(watches, kStopAtWatch) << "no watch after the Stop";
  EXPECT_EQ(watch.BoxTexts(), (std::vector<std::string>{"Information|Stopped."}));
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_EQ(sizeList.Size(), storeSize) << "the store is intact";
  kv_CloseOutputFile();
  EXPECT_NE(ReadBytes(engineSettings.outputFileName).find(" ---------------------------- "), std::string::npos)
      << "the lines written so far";

  ASSERT_EQ(kv_OpenOutputFile(), 0);
  watch.Clear();
  running.frame().sendCommand(kOneNeuronBest);
  ASSERT_EQ(watch.boxes.size(), 1u);
  EXPECT_NE(watch.boxes[0].seen.text, "Stopped.");
  EXPECT_EQ(DocumentText(), "unsaved");
}

// A retraining stopped once it has added to the store: the store is the one
// trained before it.
TEST_F(LongCommands, AStoppedRetrainingLeavesTheStoreAsItWas) {
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  const WatchAtEveryBoundary atEachVector;
  const std::vector<std::int32_t> trained = StoreContents();
  bool stoppedChanged = false;
  watch.whileProgress = [&](QDialog* progress) {
    if (!stoppedChanged && StoreContents() != trained) {
      stoppedChanged = true;
      ClickStop(progress);
    }
  };
  running.frame().sendCommand(kRetrain);
  EXPECT_TRUE(stoppedChanged) << "stopped with a vector of the file stored";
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
    EXPECT_FALSE(watch.progressSeen) << "short";
    EXPECT_EQ(watch.BoxTexts(), c.boxes);

    watch.Clear();
    {
      const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
      running.frame().sendCommand(kRun);
    }
    EXPECT_TRUE(watch.progressSeen) << "long";
    EXPECT_EQ(watch.BoxTexts(), c.boxes);
    bool progressGoneAtTheBox = true;
    for (const Watch::Box& box : watch.boxes) progressGoneAtTheBox = progressGoneAtTheBox && !box.progressUp;
    EXPECT_TRUE(progressGoneAtTheBox);
  }
}

// A generator stopped on its way: neither its half file nor the older file
// of the name is left, and nothing opens it.
TEST_F(LongCommands, AStoppedGeneratorLeavesNoFile) {
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  // Some 800 kB, a dozen blocks of the file: the first watch comes with the
  // first block written and the rest still to come.
  exampleSettings.trainingVectorCount = 5'000;
  const std::size_t documents = running.documentTitles().size();
  bool halfFileThere = false;
  watch.whileProgress = [&](QDialog* progress) {
    halfFileThere = std::filesystem::exists(engineSettings.trainingFileName);
    ClickStop(progress);
  };
  running.frame().sendCommand(kCounterTraining);
  ASSERT_TRUE(watch.progressSeen);
  EXPECT_EQ(watch.progressLabels.front(), "Sets > Segment Counter > Training Data");
  EXPECT_TRUE(halfFileThere);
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
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  // Each vector of the recognition is a watch: there is work left after the question.
  const WatchAtEveryBoundary atEachVector;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    watch.Clear();
    watch.stopAnswer = c.answer;
    bool closeAsked = false;
    bool workedOnAfterTheAnswer = false;
    watch.whileProgress = [&](QDialog* progress) {
      if (!closeAsked) {
        closeAsked = true;
        // As the window manager does, from outside the watch's own tick.
        QTimer::singleShot(0, running.window(), [this] { running.window()->close(); });
      } else if (!watch.boxes.empty() && !workedOnAfterTheAnswer) {
        workedOnAfterTheAnswer = true;
        if (c.answer == QMessageBox::No) ClickStop(progress);
      }
    };
    running.frame().sendCommand(kThreeNeuronsBest);
    running.settle();
    EXPECT_EQ(workedOnAfterTheAnswer, c.answer == QMessageBox::No);
    EXPECT_EQ(watch.BoxTexts(), c.boxes);
    EXPECT_EQ(running.frame().isVisible(), !c.closed);
  }
}

}  // namespace
