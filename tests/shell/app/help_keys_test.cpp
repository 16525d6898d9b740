/*
 * Checks the keyboard paths into help: Shift+F1 context help, F1 held or pressed in a menu,
 * Help/Contents, the "?" button, and the viewer's placement and closing. Tests read the app's
 * ContextHelpMode and HelpUsed flags together with the platform's help cursor and viewer state.
 * Each test gets its own RunningApp from the fixture, writes edit.hlp to the current folder when
 * it needs help, and deletes or omits that file to get the missing-file box. CanClose is checked
 * against HelpUsed to see whether closing quits the viewer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QMessageBox>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "platform/windows/help_viewer.h"
#include "platform/app/message_filter.h"
#include "platform/windows/control_bar.h"
#include "platform/windows/mdi_frame.h"
#include "resources/command_ids.h"
#include "running_app.h"

namespace {

class HelpKeys : public ::testing::Test {
 protected:
  RunningApp running;
  QWidget* window() { return running.window(); }
};

TEST_F(HelpKeys, ShiftF1ThenEscapeEndsContextHelpWithoutHelp) {
  // Shift+F1 turns on both the context help flag and the help cursor.
  QTest::keyClick(window(), Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(running.app().ContextHelpMode);
  EXPECT_TRUE(platform::helpCursorShown());
  // Escape in the main window turns both off again, without opening the viewer.
  QTest::keyClick(window(), Qt::Key_Escape);
  EXPECT_FALSE(running.app().ContextHelpMode);
  EXPECT_FALSE(platform::helpCursorShown());
  EXPECT_FALSE(platform::helpViewerOpen());
}

TEST_F(HelpKeys, ShiftF1ThenACommandShowsItsTopicInsteadOfRunningIt) {
  RunningApp::writeFile("edit.hlp", "The help text.\n");
  QTest::keyClick(window(), Qt::Key_F1, Qt::ShiftModifier);
  // While context help is on, a menu choice shows its topic instead of running, and the mode ends
  // after this single choice.
  running.choose("File", "New");
  EXPECT_TRUE(running.documentTitles().empty()) << "the command did not run";
  EXPECT_FALSE(running.app().ContextHelpMode);
  EXPECT_FALSE(platform::helpCursorShown());
  EXPECT_TRUE(platform::helpViewerOpen());
  // HelpUsed stays false after context help, unlike after Help/Contents.
  EXPECT_FALSE(running.app().HelpUsed) << "context help leaves it";
  running.choose("File", "New");
  EXPECT_EQ(running.documentTitles().size(), 1u) << "the mode is over";
}

TEST_F(HelpKeys, ACommandChosenWhileF1IsHeldDoesNotRun) {
  RunningApp::writeFile("edit.hlp", "help");
  // Only a press is sent, so F1 counts as held until the release below; commands chosen in between
  // do not run.
  QTest::keyPress(window(), Qt::Key_F1);
  running.choose("File", "New");
  EXPECT_TRUE(running.documentTitles().empty());
  QTest::keyRelease(window(), Qt::Key_F1);
  running.choose("File", "New");
  EXPECT_EQ(running.documentTitles().size(), 1u);
}

TEST_F(HelpKeys, F1OnAnOpenMenuShowsTheHighlightedItemsTopic) {
  RunningApp::writeFile("edit.hlp", "help");
  QMenu* file = running.popup("File");
  file->popup(window()->mapToGlobal(QPoint(10, 10)));
  running.settle();
  // The first action of the File popup is set active before F1, so F1 targets that item's topic.
  file->setActiveAction(file->actions()[0]);  // New
  QTest::keyClick(file, Qt::Key_F1);
  running.settle();
  EXPECT_TRUE(running.documentTitles().empty()) << "File/New did not run";
  EXPECT_FALSE(running.app().ContextHelpMode);
  EXPECT_TRUE(platform::helpViewerOpen());
}

TEST_F(HelpKeys, HelpContentsWithoutAHelpFileFailsAndClearsHelpUsed) {
  RunningApp::writeFile("edit.hlp", "help");
  running.choose("Help", "Contents");
  EXPECT_TRUE(running.app().HelpUsed);
  // With the file removed, the next Help/Contents fails with a box answered Ok, and HelpUsed is
  // cleared.
  std::filesystem::remove("edit.hlp");
  WhenModalAppears([](QWidget* box) { ReadAndAnswer(box, QMessageBox::Ok); },
                   [this] { running.choose("Help", "Contents"); });
  EXPECT_FALSE(running.app().HelpUsed);
}

// Help/Contents, F1, the "?" button and a command in context help: without
// a help file each says so, naming the file it looked for.
TEST_F(HelpKeys, EveryHelpRequestWithoutAHelpFileSaysWhichFileIsMissing) {
  const std::vector<std::pair<const char*, std::function<void()>>> requests = {
      {"Help/Contents", [this] { running.choose("Help", "Contents"); }},
      {"F1", [this] { QTest::keyClick(window(), Qt::Key_F1); }},
      {"the ? button", [this] {
         platform::ControlBar& bar = running.frame().controlBar();
         // Command states are refreshed before the buttons are searched, and every button bound to
         // kHelpContents is clicked.
         running.frame().updateCommandStates();
         for (int i = 0; i < bar.buttonCount(); ++i) {
           if (bar.buttonCommand(i) == cmd::kHelpContents) bar.click(i);
         }
       }},
      {"context help", [this] {
         QTest::keyClick(window(), Qt::Key_F1, Qt::ShiftModifier);
         running.choose("File", "New");
       }},
  };
  for (const auto& [name, request] : requests) {
    BoxSeen seen;
    // Each request is expected to raise exactly one box; seen is reset for every request, so a
    // request that raised none would leave its caption empty.
    WhenModalAppears([&seen](QWidget* box) { seen = ReadAndAnswer(box, QMessageBox::Ok); }, request);
    EXPECT_EQ(seen.caption, "Help") << name;
    EXPECT_EQ(seen.text, "Cannot find the help file \"edit.hlp\" in the current folder.") << name;
    EXPECT_FALSE(platform::helpViewerOpen()) << name;
  }
}

TEST_F(HelpKeys, ClosingAfterHelpContentsQuitsTheViewer) {
  RunningApp::writeFile("edit.hlp", "help");
  running.choose("Help", "Contents");
  ASSERT_TRUE(platform::helpViewerOpen());
  // After Help/Contents, HelpUsed is set, so CanClose both allows the close and quits the viewer.
  EXPECT_TRUE(running.app().CanClose());
  EXPECT_FALSE(platform::helpViewerOpen());
}

TEST_F(HelpKeys, ClosingAfterF1AloneSendsNoQuitRequest) {
  RunningApp::writeFile("edit.hlp", "help");
  QTest::keyClick(window(), Qt::Key_F1);
  ASSERT_TRUE(platform::helpViewerOpen());
  EXPECT_FALSE(running.app().HelpUsed);
  // F1 alone leaves HelpUsed false, so CanClose allows the close without quitting the viewer.
  EXPECT_TRUE(running.app().CanClose());
  EXPECT_TRUE(platform::helpViewerOpen());
}

TEST_F(HelpKeys, TheViewerOpensOverTheMainWindowAndEscapeClosesIt) {
  window()->setGeometry(300, 200, 800, 600);
  running.choose("Help", "Using help");
  ASSERT_TRUE(platform::helpViewerOpen());
  // Starts from the active window, then prefers a visible top-level widget titled "Using Help"
  // that is not the main window.
  QWidget* viewer = QApplication::activeWindow();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != window() && top->isVisible() && top->windowTitle() == "Using Help") viewer = top;
  }
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer, window());
  // Centred up to the window frame's margins.
  const QPoint offset = viewer->frameGeometry().center() - window()->frameGeometry().center();
  // The frame centres may differ by up to 20 pixels in Manhattan distance, which allows for the
  // window frame's margins.
  EXPECT_LE(offset.manhattanLength(), 20);
  QTest::keyClick(viewer, Qt::Key_Escape);
  EXPECT_FALSE(platform::helpViewerOpen());
}

}  // namespace
