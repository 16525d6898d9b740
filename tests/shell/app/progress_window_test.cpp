// What the progress window of a long command takes from the user: no key
// but Escape does anything while the command works (F1 shows no help,
// Shift+F1 turns on no context help, Return and Space do not press Stop);
// it names the command by its whole menu path; and the opening of a file in
// a document window, after a generator as on its own, stops where Stop is
// pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/window/tamrix_window.h"
#include "editor_test_files.h"
#include "engine/files/output_file.h"
#include "at_every_watch.h"
#include "engine/settings.h"
#include "file_dialog_choice.h"
#include "platform/app/message_filter.h"
#include "platform/windows/help_viewer.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/window_widget.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"
#include "resources/command_ids.h"
#include "running_app.h"
#include "shell/app/command_work.h"
#include "show_progress_after.h"
#include "stopping_watcher.h"
#include "stroke_set.h"
#include "watch_at_every_boundary.h"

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
    ProgressDriver answersTheBoxes;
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

// Stop is neither the default button nor one that takes the focus, so that nothing makes it look as if
// Return or Space would press it (no key reaches it while the command works).
TEST_F(WhileACommandWorks, StopIsNeitherTheDefaultButtonNorTakesTheFocus) {
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  ProgressDriver driver;
  std::optional<std::string> looks;
  driver.onTick = [&](QDialog* progress) {
    if (looks) return;
    const QPushButton* stop = progress->findChild<QPushButton*>();
    looks = std::string(stop->isDefault() ? "default " : "") + (stop->autoDefault() ? "auto-default " : "") +
            (stop->focusPolicy() != Qt::NoFocus ? "focusable " : "") +
            (progress->focusWidget() == stop ? "focused" : "");
    ClickStop(progress);
  };
  running.frame().sendCommand(kFourNeuronsBest);
  running.settle();
  ASSERT_TRUE(looks.has_value()) << "the window came up";
  EXPECT_EQ(*looks, "");
  EXPECT_EQ(driver.boxes, kStoppedOnly);
}

// Before the progress window shows, every key of the running command ends at it all the same: typing
// reaches no document, F1 shows no help, Shift+F1 turns on no context help, and Escape, with no window to
// stop, does not stop the work, which goes on to its end.
TEST(BeforeTheProgressWindowShows, NoKeyDoesAnything) {
  RunningApp running;  // its commands are short: the window never shows
  RunningApp::writeFile("edit.hlp", "The help text.\n");
  running.choose("File", "New");
  editor::tamrixWindow* document = ActiveDocument(running);
  ASSERT_NE(document, nullptr);
  const WatchAtEveryBoundary watchedAtEachBoundary;
  CommandWork work(running.frame(), running.app());
  constexpr int kBoundariesAfterTheKeys = 10;
  int boundariesAfterTheKeys = 0;
  bool progressBeforeTheKeys = true;
  const bool ran = work.Run(kFourNeuronsBest, [&] {
    progress::atSlowBoundary();
    progressBeforeTheKeys = ProgressWindow() != nullptr;
    for (const Key& key : std::vector<Key>{{Qt::Key_X},
                                           {Qt::Key_Return},
                                           {Qt::Key_Space},
                                           {Qt::Key_F1},
                                           {Qt::Key_F1, Qt::ShiftModifier},
                                           {Qt::Key_Escape}}) {
      QTest::keyClick(platform::widgetOf(*document), key.key, key.modifiers);
      QTest::keyClick(running.window(), key.key, key.modifiers);
    }
    for (; boundariesAfterTheKeys < kBoundariesAfterTheKeys; ++boundariesAfterTheKeys) progress::atSlowBoundary();
    return true;
  });
  EXPECT_FALSE(progressBeforeTheKeys);
  EXPECT_TRUE(ran);
  EXPECT_EQ(boundariesAfterTheKeys, kBoundariesAfterTheKeys) << "Escape did not stop the work";
  EXPECT_EQ(document->GetDocument().Lines().Count(), 1) << "Return reached the document";
  EXPECT_EQ(document->GetDocument().Lines()[0], std::string_view()) << "the typing reached the document";
  EXPECT_FALSE(platform::helpViewerOpen());
  EXPECT_FALSE(running.app().ContextHelpMode);
  EXPECT_FALSE(platform::helpCursorShown());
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

// Where this process reads the file while it has it open: the offset of the
// first descriptor open on it; none while it is not open.
std::optional<long long> ReadPositionWhileOpen(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path wanted = fs::canonical(file, error);
  for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd", error)) {
    std::error_code unreadable;
    if (fs::read_symlink(descriptor.path(), unreadable) != wanted || unreadable) continue;
    std::ifstream info(fs::path("/proc/self/fdinfo") / descriptor.path().filename());
    std::string field;
    long long position = 0;
    while (info >> field) {
      if (field == "pos:" && info >> position) return position;
    }
  }
  return std::nullopt;
}

// A file opened in a document window is read at the pace of the command that
// opens it: Stop while the file is still being read ends the opening there,
// before the end of the file, with "Stopped." and no window for it; by
// File/Open as by the open-file service (Data/Input).
TEST(OpeningAFile, StopWhileTheFileIsReadEndsTheOpeningThere) {
  struct Case {
    const char* what;
    std::function<void(RunningApp&, const std::string& name)> open;
  };
  const Case cases[] = {
      {"File/Open",
       [](RunningApp& running, const std::string& name) {
         WhenModalAppears(
             [&name](QWidget* modal) {
               TypeIntoFileDialogAndAccept(modal, QString::fromStdString(name));
             },
             [&running] { running.choose("File", "Open..."); });
       }},
      {"Data/Input",
       [](RunningApp& running, const std::string& name) {
         predictionSettings.inputFileName = name;
         running.frame().sendCommand(cmd::kDataInput);
       }},
  };
  // Some megabytes, read piece by piece.
  const std::string line(99, '7');
  std::string text;
  for (int i = 0; i < 60'000; ++i) text += line + "\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunningApp running;
    RunningApp::writeFile("long.txt", text);
    const std::string name = std::filesystem::absolute("long.txt").string();
    const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
    const WatchAtEveryBoundary watchedAtEachPiece;
    ProgressDriver answersTheBoxes;
    std::optional<long long> stoppedAt;
    const AtEveryWatch stopWhileTheFileIsRead([&](QDialog* progress) {
      if (stoppedAt) return;
      stoppedAt = ReadPositionWhileOpen(name);
      if (stoppedAt) ClickStop(progress);
    });
    c.open(running, name);
    running.settle();
    ASSERT_TRUE(stoppedAt.has_value()) << "watched while the file was read";
    EXPECT_LT(*stoppedAt, static_cast<long long>(text.size())) << "before its end";
    EXPECT_EQ(answersTheBoxes.boxes, kStoppedOnly);
    EXPECT_TRUE(running.documentTitles().empty());
  }
}

}  // namespace
