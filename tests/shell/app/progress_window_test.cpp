// What the progress window of a long command takes from the user: no key
// but Escape does anything while the command works (F1 shows no help,
// Shift+F1 turns on no context help, Return and Space do not press Stop);
// it names the command by its whole menu path; and the opening of a file in
// a document window, after a generator as on its own, stops where Stop is
// pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor_test_files.h"
#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "platform/app/message_filter.h"
#include "platform/windows/help_viewer.h"
#include "platform/windows/mdi_frame.h"
#include "resources/command_ids.h"
#include "running_app.h"
#include "shell/app/command_work.h"
#include "show_progress_after.h"
#include "stopping_watcher.h"
#include "stroke_set.h"

namespace {

constexpr int kFourNeuronsBest = 486;
constexpr int kCharacterRecognitionData = 394;
constexpr int kOpenRecognitionFile = 403;

TEST(ProgressWindowText, IsTheWholeMenuPathOfTheCommand) {
  const std::pair<int, const char*> cases[] = {
      {484, "Run > Recognition > 3 Neurons, Best"},
      {532, "Sets > Segment Counter > Retraining Data"},
      {441, "Sets > Shifter, 2 Groups > Training Data"},
      {351, "Initialization > Test > Training Data File"},
      {343, "Run > Retrain"},
      {555, "Real > + Linear"},
      {cmd::kFilePrint, "File > Print..."},
  };
  for (const auto& [command, text] : cases) EXPECT_EQ(CommandText(command), text) << command;
}

// Answers every box as it comes (Ok, else No) and hands the progress window
// to onShow as it shows and to onTick at every tick while it is up.
class ProgressDriver : public QObject {
 public:
  ProgressDriver() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(5);
    QApplication::instance()->installEventFilter(this);
  }
  ~ProgressDriver() override { QApplication::instance()->removeEventFilter(this); }

  std::function<void(QDialog*)> onShow;
  std::function<void(QDialog*)> onTick;
  std::vector<std::string> boxes;  // "caption|text"

 private:
  void Tick() {
    if (QWidget* modal = QApplication::activeModalWidget(); qobject_cast<QMessageBox*>(modal) != nullptr) {
      const bool ok = (static_cast<QMessageBox*>(modal)->standardButtons() & QMessageBox::Ok) != 0;
      const BoxSeen seen = ReadAndAnswer(modal, ok ? QMessageBox::Ok : QMessageBox::No);
      boxes.push_back(seen.caption + "|" + seen.text);
      return;
    }
    if (QDialog* progress = ProgressWindow(); progress != nullptr && onTick) onTick(progress);
  }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Show && receiver->isWidgetType() && receiver == ProgressWindow() && onShow) {
      onShow(static_cast<QDialog*>(receiver));
    }
    return false;
  }

  QTimer timer_;
};

// Runs the step at the next watch of the command's work, if the progress
// window is still up then: the work lets the pending events through once a
// watch, and an event posted while they are handled waits for the next time.
void AtTheNextWatch(QDialog* progress, std::function<void()> step) {
  QMetaObject::invokeMethod(progress, std::move(step), Qt::QueuedConnection);
}

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The program with the 1023-class stroke set trained and its output file
// open: a 4-neuron recognition works until it is stopped.
class WhileACommandWorks : public ::testing::Test {
 protected:
  void SetUp() override {
    const ShowProgressAfter noProgress(ShowProgressAfter::kNever);
    const ProgressDriver answersTheBoxes;
    GenerateAndTrainTheStrokeSet(running);
    ASSERT_EQ(kv_OpenOutputFile(), 0);
  }
  void TearDown() override { kv_CloseOutputFile(); }

  struct Outcome {
    bool wentOnAfterTheKeys = false;
    bool escapeStopped = true;
    std::vector<std::string> boxes;
  };
  // Presses the keys at the progress window and at its Stop button, then, if
  // the work goes on, Escape at the next watch; a click on Stop at the watch
  // after ends what Escape did not.
  Outcome PressThenEscape(const std::vector<Key>& keys) {
    const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
    ProgressDriver driver;
    Outcome outcome;
    bool pressed = false;
    QPointer<QDialog> pressedAt;
    driver.onTick = [&](QDialog* progress) {
      if (std::exchange(pressed, true)) {
        // A box that a key brought up took that window away; this is the one that came back.
        if (!pressedAt) ClickStop(progress);
        return;
      }
      pressedAt = progress;
      // Off the driver's tick, so that the driver answers a box the keys bring up.
      AtTheNextWatch(progress, [&, progress] {
        const QPointer<QDialog> window(progress);
        const QPointer<QPushButton> stop(progress->findChild<QPushButton*>());
        for (const Key& key : keys) {
          if (window) QTest::keyClick(window, key.key, key.modifiers);
          if (stop) QTest::keyClick(stop, key.key, key.modifiers);
        }
        if (!window) return;
        AtTheNextWatch(progress, [&, progress] {
          outcome.wentOnAfterTheKeys = true;
          QTest::keyClick(progress, Qt::Key_Escape);
          AtTheNextWatch(progress, [&, progress] {
            outcome.escapeStopped = false;
            ClickStop(progress);
          });
        });
      });
    };
    running.frame().sendCommand(kFourNeuronsBest);
    running.settle();
    outcome.boxes = driver.boxes;
    return outcome;
  }

  RunningApp running;
};

const std::vector<std::string> kStoppedOnly = {"Information|Stopped."};

TEST_F(WhileACommandWorks, TheHelpKeysShowNoHelpAndTurnOnNoContextHelp) {
  const std::pair<const char*, Key> cases[] = {{"F1", {Qt::Key_F1}}, {"Shift+F1", {Qt::Key_F1, Qt::ShiftModifier}}};
  for (const auto& [name, key] : cases) {
    SCOPED_TRACE(name);
    const Outcome outcome = PressThenEscape({key});
    EXPECT_TRUE(outcome.wentOnAfterTheKeys);
    EXPECT_TRUE(outcome.escapeStopped) << "Escape ended context help instead";
    EXPECT_EQ(outcome.boxes, kStoppedOnly) << "no help box, the work not paused behind one";
    EXPECT_FALSE(platform::helpViewerOpen());
    EXPECT_FALSE(running.app().ContextHelpMode);
    EXPECT_FALSE(platform::helpCursorShown());
    const std::size_t documents = running.documentTitles().size();
    running.choose("File", "New");
    EXPECT_EQ(running.documentTitles().size(), documents + 1) << "the next command runs";
  }
}

TEST_F(WhileACommandWorks, ReturnAndSpaceDoNotStopItEscapeDoes) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    const Outcome outcome = PressThenEscape({{key}});
    EXPECT_TRUE(outcome.wentOnAfterTheKeys);
    EXPECT_TRUE(outcome.escapeStopped);
    EXPECT_EQ(outcome.boxes, kStoppedOnly);
  }
}

// A generated file opened in a document window, stopped at every boundary
// on the way: stopped while the file is read or its window measures it, the
// file stays whole and no window opens, not even half of one.
TEST(OpeningAFile, AGeneratedFileStoppedOnItsWayIntoItsWindowStaysWholeWithoutAWindow) {
  RunningApp running;
  running.app().runCommand(kCharacterRecognitionData);
  const std::string whole = editor::test::ReadBytes(engineSettings.recognitionFileName);
  const std::size_t documents = running.documentTitles().size();
  const qsizetype windows = QApplication::topLevelWidgets().size();
  int stoppedInTheOpening = 0;
  StopEverywhere([&] { running.app().runCommand(kCharacterRecognitionData); },
                 [&](int stopAt) {
                   SCOPED_TRACE(stopAt);
                   EXPECT_EQ(running.documentTitles().size(), documents);
                   EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
                   if (!std::filesystem::exists(engineSettings.recognitionFileName)) return;
                   EXPECT_EQ(editor::test::ReadBytes(engineSettings.recognitionFileName), whole);
                   ++stoppedInTheOpening;
                 });
  EXPECT_GE(stoppedInTheOpening, 2) << "in the read and in the measuring of the lines";
  EXPECT_EQ(running.documentTitles().size(), documents + 1) << "unstopped, it opens";
}

// Stop in the progress window of an opening: "Stopped.", the file as it was
// and no window for it.
TEST(OpeningAFile, StopInItsProgressWindowEndsIt) {
  RunningApp running;
  running.app().runCommand(kCharacterRecognitionData);
  const std::string whole = editor::test::ReadBytes(engineSettings.recognitionFileName);
  const std::size_t documents = running.documentTitles().size();
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  ProgressDriver driver;
  bool progressShown = false;
  driver.onShow = [&](QDialog* progress) {
    progressShown = true;
    ClickStop(progress);
  };
  running.frame().sendCommand(kOpenRecognitionFile);
  running.settle();
  EXPECT_TRUE(progressShown);
  EXPECT_EQ(driver.boxes, kStoppedOnly);
  EXPECT_EQ(running.documentTitles().size(), documents);
  EXPECT_EQ(editor::test::ReadBytes(engineSettings.recognitionFileName), whole);
}

}  // namespace
