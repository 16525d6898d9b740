/*
 * Tests of the document window's view. They check that the horizontal scroll range follows the
 * widest line through edits, Replace All and reloads. They also cover sideways scrolling that
 * keeps the caret in view, the font dialog, and the context menu and its enabled states. The last
 * tests cover status reporting as focus moves between windows and walking left back to the line
 * start.
 */
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QMenu>
#include <QTest>

#include "editor/window/command_ids.h"
#include "editor_fixture.h"
#include "platform/windows/window_widget.h"
#include "test_application.h"

namespace {

namespace command = editor::command;

class DocumentWindowTest : public EditorWindowTest {
 protected:
  // The horizontal range the widest line asks for, measured afresh.
  int ExpectedColumns() {
    // Each line is measured with the window's display font and tab stops, as the window itself
    // measures them.
    platform::DeviceContext dc = platform::DeviceContext::measuring(Window().GetDisplayFont());
    int widest = 0;
    for (int i = 0; i < Doc().Lines().Count(); ++i) {
      widest = std::max(widest, dc.tabbedTextWidth(Doc().Lines()[i], Window().TabStops()));
    }
    // The widest pixel width is rounded up to whole character widths and four columns are added;
    // 301 px with 10 px characters gives 31 + 4 = 35.
    return (widest + Window().CharWidth() - 1) / Window().CharWidth() + 4;
  }
};

TEST_F(DocumentWindowTest, HorizontalRangeFollowsTheLongestLineThroughEdits) {
  Open();
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
  Type(QString(300, 'w'));
  // This lower bound comes from the width of 'w' alone, whatever CharWidth averages to.
  EXPECT_GT(Window().scrollRange().width, 300 * Window().GetDisplayFont().charWidth('w') / Window().CharWidth());
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
  // Splitting, joining, pasting over a selection and undoing it keep the range right.
  Press(Qt::Key_Left, Qt::NoModifier, 100);
  Press(Qt::Key_Return);
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
  // The 400-character line in the clipboard text makes the pasted text hold the widest line.
  QApplication::clipboard()->setText("a\r\nbb\r\nccc\r\n" + QString(400, 'm') + "\r\nd");
  Press(Qt::Key_Up);
  // The selection runs from the line above down to the caret's line, and the paste replaces it.
  Press(Qt::Key_Down, Qt::ShiftModifier);
  Window().runCommand(command::EditPaste);
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
  Window().runCommand(command::EditUndo);
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
  Press(Qt::Key_Home, Qt::ControlModifier);
  Press(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
  Press(Qt::Key_Delete);
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
  // After everything is deleted one empty line remains, only a few columns wide.
  EXPECT_LT(Window().scrollRange().width, 10);
  Window().runCommand(command::EditUndo);
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
}

TEST_F(DocumentWindowTest, HorizontalRangeFollowsReplaceAllAndReloading) {
  Open();
  SetText("a\n" + std::string(300, 'w') + "\nb w\nc");
  editor::SearchOptions options;
  options.findText = "w";
  options.replaceText = "\n";
  // There are 301 'w's, 300 on the long line and one in "b w"; each becomes a line break, leaving
  // only short lines.
  EXPECT_EQ(Doc().ReplaceAll(options), 301);
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
  EXPECT_LT(Window().scrollRange().width, 10);
  Window().NewFile(WriteFile("wide.txt", "x\r\n" + std::string(200, 'm') + "\r\ny"));
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
  // An empty name gives an untitled empty document, whose range is measured again.
  Window().NewFile("");
  EXPECT_EQ(Window().scrollRange().width, ExpectedColumns());
}

TEST_F(DocumentWindowTest, TypingAtTheRightEdgeScrollsSideways) {
  Open("", 10, 20);
  // Sixty 'm's run past the right edge of the small window.
  Type(QString(60, 'm'));
  EXPECT_GT(Window().scrollPosition().x, 0);
  const platform::Rect caret = Window().caretRect();
  EXPECT_GE(caret.left, 0);
  // After the sideways scroll, the caret lies inside the client area.
  EXPECT_LT(caret.left, Window().clientRect().right);
}

TEST_F(DocumentWindowTest, FontDialogStartsAtFourteenPointsAndALargerFontSpreadsTheLines) {
  Open();
  SetText("abc\ndef");
  const int oldHeight = Window().LineHeight();
  double shownSize = 0;
  // The size the dialog shows is captured before it is changed to 28 points and accepted.
  whenModalOpens([&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QFont font = dialog->currentFont();
    shownSize = font.pointSizeF();
    font.setPointSize(28);
    dialog->setCurrentFont(font);
    dialog->accept();
  });
  Window().runCommand(command::EditFont);
  QApplication::processEvents();  // the focus comes back from the dialog
  EXPECT_NEAR(shownSize, 14.0, 0.5);
  // Going from 14 to 28 points must make lines more than half again as tall.
  EXPECT_GT(Window().LineHeight(), oldHeight * 3 / 2);
  EXPECT_EQ(Window().caretRect().height(), Window().LineHeight());
  EXPECT_EQ(Window().GetDisplayFont().metrics().height + Window().GetDisplayFont().metrics().externalLeading,
            Window().LineHeight());
  // The caret is measured with the new font.
  Doc().Caret().Set(1, 2);
  Window().ScrollToCaret();
  const platform::Rect caret = Window().caretRect();
  // The caret at column 2 of "def" is centred on the combined width of "d" and "e".
  EXPECT_EQ(caret.left + caret.width() / 2,
            Window().GetDisplayFont().charWidth('d') + Window().GetDisplayFont().charWidth('e'));
  EXPECT_EQ(Window().caretRect().top, Window().LineHeight());
}

TEST_F(DocumentWindowTest, ContextMenuOffersTheEditorsCommandsWithTheirStates) {
  Open();
  SetText("text");
  Press(Qt::Key_Right, Qt::ShiftModifier);
  // An empty clipboard makes Paste disabled in the menu.
  QApplication::clipboard()->clear();
  QStringList captions;
  std::vector<bool> enabled;
  whenModalOpens([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      captions << action->text();
      enabled.push_back(action->isEnabled());
    }
    for (QAction* action : menu->actions()) {
      if (action->text() == "Cut") action->trigger();
    }
    menu->close();
  });
  // The right click opens the menu, and the handler above triggers Cut on the one selected
  // character, leaving "ext".
  QTest::mouseClick(Viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(captions, QStringList({"Save", "Save As...", "Undo", "Cut", "Copy", "Paste", "Delete", "Clear All",
                                   "Find...", "Replace...", "Next"}));
  // Undo, Paste and Next are off here, while Cut, Copy and Delete follow the one selected
  // character.
  EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true, true, false, true, true, true, true, false}));
  EXPECT_EQ(Text(), "ext");
}

TEST_F(DocumentWindowTest, FocusReportsThisWindowsState) {
  Open();
  Type("ab");
  // Insert switches to overtype, which the status reports.
  Press(Qt::Key_Insert);
  EXPECT_TRUE(status_.overtype);
  // Another window reports its own state; coming back reports this one's again.
  editor::tamrixWindow other(nullptr, "");
  platform::widgetOf(other)->show();
  QApplication::setActiveWindow(platform::widgetOf(other));
  platform::widgetOf(other)->setFocus();
  QApplication::processEvents();
  // The other window's empty document reports insert mode and caret 1:1.
  EXPECT_FALSE(status_.overtype);
  EXPECT_EQ(status_.fields[1], "1:1");
  EXPECT_EQ(status_.fields[2], "2");
  QApplication::setActiveWindow(Widget());
  Widget()->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(status_.overtype);
  // Back on this window, the caret after "ab" is reported as 1:3.
  EXPECT_EQ(status_.fields[1], "1:3");
  EXPECT_EQ(status_.fields[2], "4");
}

}  // namespace

namespace {

TEST_F(DocumentWindowTest, HomeAfterScrollingSidewaysBringsTheLineStartIntoView) {
  Open("", 10, 20);
  Type(QString(30, 'i') + QString(30, 'W'));
  ASSERT_GT(Window().scrollPosition().x, 0);
  // Walking left over every column, the caret must stay visible at each step.
  for (int column = 59; column > 0; --column) {
    Press(Qt::Key_Left);
    const platform::Rect caret = Window().caretRect();
    EXPECT_GE(caret.left, 0) << column;
    EXPECT_LT(caret.left, Window().clientRect().right) << column;
  }
  // By the end of the walk, the view is scrolled fully back to the left.
  EXPECT_EQ(Window().scrollPosition().x, 0);
}

}  // namespace
