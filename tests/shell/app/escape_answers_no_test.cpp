#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/data_file_tests.h"
#include "engine/files/output_file.h"
#include "editor/window/tamrix_window.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/window_widget.h"
#include "running_app.h"
#include "services/shell_services.h"
#include "shell/app/message_table.h"
#include "show_progress_after.h"

namespace {

constexpr int kTrain = 342;

// What the keyboard does at a box: Escape alone, or Shift+F1 (the context-help key) and then Escape.
enum class Keys { Escape, ContextHelpThenEscape };

struct Seen {
  std::string text;
  bool closedByEscape = false;
};

// Runs act; at every message box or dialog that comes up the keys are pressed in it. A box that Escape
// leaves open is answered Cancel, Yes or OK, the first it offers, and a dialog is cancelled, so that the act
// goes on to its end and shows it. What a box shows is its text, what a dialog shows its caption.
std::vector<Seen> PressAtEveryDialog(Keys keys, const std::function<void()>& act) {
  std::vector<Seen> seen;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // The dialog's own focus: where its keys go once the window system has made it active.
    QWidget* keyboard = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
    Seen now{(box != nullptr ? box->text() : dialog->windowTitle()).toStdString(), false};
    if (keys == Keys::ContextHelpThenEscape) QTest::keyClick(keyboard, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(keyboard, Qt::Key_Escape);
    now.closedByEscape = !dialog->isVisible();
    if (!now.closedByEscape && box == nullptr) dialog->reject();
    if (!now.closedByEscape && box != nullptr) {
      for (const QMessageBox::StandardButton other : {QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Ok}) {
        if (QAbstractButton* button = box->button(other)) {
          button->click();
          break;
        }
      }
    }
    seen.push_back(now);
  });
  timer.start(10);
  act();
  return seen;
}

// Every question of the message table, fixed or composed, by its code.
std::vector<int> QuestionCodes() {
  std::vector<int> codes;
  for (int code = 0; code < 1000; ++code) {
    if (FixedQuestionFor(code) || ComposedQuestionCaption(code)) codes.push_back(code);
  }
  return codes;
}

class EscapeAnswersNo : public ::testing::Test {
 protected:
  void TearDown() override {
    kv_CloseOutputFile();
    TurnOffContextHelp();
  }
  void TurnOnContextHelp() {
    QTest::keyClick(running.window(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(running.app().ContextHelpMode);
  }
  // Escape in a box leaves context help as it was; Escape in the main window ends it.
  void TurnOffContextHelp() {
    if (running.app().ContextHelpMode) QTest::keyClick(running.window(), Qt::Key_Escape);
  }
  RunningApp running;
};

// Escape answers every question No, also while context help is on (it may have been turned on before the
// box came up, or in the box itself), as a box of the system does in a loop of its own.
TEST_F(EscapeAnswersNo, EveryQuestionOfTheMessageTable) {
  const std::vector<int> codes = QuestionCodes();
  ASSERT_NE(std::find(codes.begin(), codes.end(), 345), codes.end());
  struct Case {
    const char* what;
    bool contextHelpBefore;
    Keys keys;
  };
  const Case cases[] = {
      {"Escape", false, Keys::Escape},
      {"context help on before the box", true, Keys::Escape},
      {"Shift+F1 in the box, then Escape", false, Keys::ContextHelpThenEscape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.contextHelpBefore) TurnOnContextHelp();
    for (const int code : codes) {
      int answer = -1;
      const std::vector<Seen> seen = PressAtEveryDialog(c.keys, [&answer, code] {
        MessageCode = code;
        answer = QuestionBox();
      });
      ASSERT_EQ(seen.size(), 1u) << code;
      EXPECT_TRUE(seen[0].closedByEscape) << code << ": " << seen[0].text;
      EXPECT_EQ(answer, 0) << code;
    }
    if (c.contextHelpBefore) QTest::keyClick(running.window(), Qt::Key_Escape);
  }
}

// The confirmations of the engine commands: Escape is No, and the command goes no further.
TEST_F(EscapeAnswersNo, TheConfirmationsOfTheEngineCommands) {
  struct Case {
    int command;
    const char* question;
  };
  const Case cases[] = {
      {233, "This will overright the old output file,\nWant to open anyway?"},
      {352, "Test training file before retraining file,\nYou have tested the training file?"},
      {353, "Test training file before recognition file,\nYou have tested the training file?"},
  };
  for (const Keys keys : {Keys::Escape, Keys::ContextHelpThenEscape}) {
    for (const Case& c : cases) {
      const std::vector<Seen> seen = PressAtEveryDialog(keys, [&] { running.frame().sendCommand(c.command); });
      ASSERT_EQ(seen.size(), 1u) << c.command << ": nothing follows a No";
      EXPECT_EQ(seen[0].text, c.question);
      EXPECT_TRUE(seen[0].closedByEscape) << c.command;
    }
    EXPECT_FALSE(outputFile.isOpen()) << "Open Output File was not confirmed";
    TurnOffContextHelp();
  }
}

// Escape cancels every parameter dialog, also while context help is on (turned on in the dialog, or before
// it came up), as it answers a box.
TEST_F(EscapeAnswersNo, EveryParameterDialogIsCancelled) {
  struct Case {
    int command;     // as the menu sends it
    int dialogCode;  // the service's code of the dialog; 0: none
    const char* caption;
  };
  const Case cases[] = {
      {551, 551, "Data File Name/Data Range"},  // Data/Link
      {330, 330, "Data File Name"},             // Initialization/Data Files...
      {360, 361, "Breaker Data"},               // Initialization/Line Breaker...
      {363, 0, "Symmetry Data"},                // Initialization/Symmetry...
      {386, 386, "Shifter Data"},               // Sets/Shifter/Parameters...
      {535, 535, "Segment Counter Data"},       // Sets/Segment Counter/Parameters...
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    for (const Keys keys : {Keys::Escape, Keys::ContextHelpThenEscape}) {
      const std::vector<Seen> seen = PressAtEveryDialog(keys, [&] { running.frame().sendCommand(c.command); });
      // Data Files reports the output file after the dialog, confirmed or cancelled.
      ASSERT_FALSE(seen.empty());
      EXPECT_EQ(seen[0].text, c.caption);
      EXPECT_TRUE(seen[0].closedByEscape) << (keys == Keys::Escape ? "Escape" : "Shift+F1, then Escape");
      TurnOffContextHelp();
    }
    if (c.dialogCode == 0) continue;
    TurnOnContextHelp();
    const std::vector<Seen> seen = PressAtEveryDialog(Keys::Escape, [&] {
      DialogCode = c.dialogCode;
      RunDialog();
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen[0].closedByEscape) << "context help on before the dialog";
    QTest::keyClick(running.window(), Qt::Key_Escape);
  }
}

// Closing a changed document while context help is on: Escape in its question is Cancel, and the
// document stays open.
TEST_F(EscapeAnswersNo, TheCloseQuestionOfAChangedDocumentIsCancelled) {
  running.choose("File", "New");
  QTest::keyClicks(platform::widgetOf(*ActiveDocument(running)), "changed");
  TurnOnContextHelp();
  QMdiSubWindow* frame = running.window()->findChild<QMdiArea*>()->activeSubWindow();
  const std::vector<Seen> seen = PressAtEveryDialog(Keys::Escape, [frame] { frame->close(); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "This file has changed. Do you want to save the changes?");
  EXPECT_TRUE(seen[0].closedByEscape);
  EXPECT_EQ(running.documentTitles().size(), 1u);
}

// Asks to close the main window as the progress window shows, as a user does while a command works.
class CloseWhenProgressShows : public QObject {
 public:
  explicit CloseWhenProgressShows(QWidget* main) : main_(main) { QApplication::instance()->installEventFilter(this); }
  ~CloseWhenProgressShows() override { QApplication::instance()->removeEventFilter(this); }
  bool asked = false;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!asked && event->type() == QEvent::Show && receiver->isWidgetType() && receiver == ProgressWindow()) {
      asked = true;
      // From outside the showing, as the window manager does: at the work's next look at the window.
      QTimer::singleShot(0, main_, [main = main_] { main->close(); });
    }
    return false;
  }

 private:
  QWidget* main_;
};

// Closing the program while a command works: Escape in its question is No, the command runs to its end
// and the program stays.
TEST_F(EscapeAnswersNo, TheCloseQuestionOfAWorkingCommand) {
  RunningApp::writeFile("example1.trn", "*\ntraining\n*\n20\n11000000001000000000\n00000100000000000000\n");
  ASSERT_EQ(kv_TestTrainingFile(), 0);
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  const CloseWhenProgressShows closer(running.window());
  const std::vector<Seen> seen =
      PressAtEveryDialog(Keys::ContextHelpThenEscape, [this] { running.frame().sendCommand(kTrain); });
  ASSERT_TRUE(closer.asked);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text, "A command is still running.\nStop it and close the program?");
  EXPECT_TRUE(seen[0].closedByEscape);
  EXPECT_EQ(seen[1].text, "Training end! ") << "the command went on";
  EXPECT_TRUE(running.frame().isVisible());
}

}  // namespace
