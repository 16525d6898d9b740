/*
 * Exercises keyboard input in an editor window: typing, control and non-Latin-1 characters, and
 * cursor movement with Shift and Ctrl. It also covers paging, deletion, typeover, undo and
 * scrolling. Keys arrive through QTest clicks, hand-built QKeyEvents, or directly through the
 * window's onChar. Results are read from the document, the recording status fields, and the
 * window's caret and scroll geometry. Status field 1 shows the caret as line:column counted from
 * 1. Field 2 reads 2 for empty text and grows by one per character and two per line break.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "editor/window/command_ids.h"
#include "editor_fixture.h"

namespace {

using TypingTest = EditorWindowTest;

TEST_F(TypingTest, NewDocumentReportsCaretAndSizeAndTypingUpdatesThem) {
  Open();
  EXPECT_EQ(Window().caption(), "Untitled");
  EXPECT_EQ(status_.fields[1], "1:1");
  EXPECT_EQ(status_.fields[2], "2");
  Type("abc");
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(status_.fields[1], "1:4");
  EXPECT_EQ(status_.fields[2], "5");
  Press(Qt::Key_Return);
  Type("d");
  EXPECT_EQ(Text(), "abc\nd");
  EXPECT_EQ(status_.fields[1], "2:2");
  // "abc" and "d" add 4, the line break adds 2, and the empty text starts at 2, which gives 8.
  EXPECT_EQ(status_.fields[2], "8");
  EXPECT_FALSE(Doc().HasSelection());
}

TEST_F(TypingTest, ControlCharactersOtherThanTabAndReturnTypeNothing) {
  Open();
  Press(Qt::Key_Escape);
  Type("\t");
  platform::Window& window = Window();  // events as the window layer delivers them
  // onChar takes a character code and a repeat count. Code 1 types nothing, while 127 is stored;
  // the Escape press before it also typed nothing.
  window.onChar(1, 1);
  window.onChar(127, 1);
  EXPECT_EQ(Text(), "\t\x7f");
  // A repeat count types the character that many times, one undo step each.
  window.onChar('x', 4);
  EXPECT_EQ(Text(), "\t\x7fxxxx");
  // Six undo steps: the tab, the 127 and each of the four x's.
  EXPECT_EQ(Doc().GetJournal().Size(), 6);
}

TEST_F(TypingTest, ACharacterThatEightBitTextCannotHoldIsRefused) {
  struct Case {
    QString typed;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string stored;  // what the text holds afterwards
    bool accepted;       // else the key goes on to the frame (menus, accelerators)
  };
  // Each case opens a fresh window. Latin-1 é is stored as one byte. Any text holding a character
  // outside it is refused whole, yet the event is still accepted. Alt and Ctrl combinations are
  // left unaccepted.
  const Case cases[] = {
      {QString::fromUtf8("\u00e9"), Qt::Key_Eacute, Qt::NoModifier, "\xe9", true},  // Latin-1 holds it
      {QString::fromUtf8("\u20ac"), Qt::Key_E, Qt::NoModifier, "", true},           // the euro sign, refused
      {QString::fromUtf8("\u03c9"), Qt::Key_unknown, Qt::NoModifier, "", true},     // omega, refused
      {QString::fromUtf8("a\u20ac"), Qt::Key_unknown, Qt::NoModifier, "", true},    // all or nothing
      {"x", Qt::Key_X, Qt::AltModifier, "", false},                                // types nothing
      {"1", Qt::Key_1, Qt::ControlModifier, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Open();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.typed);
    QApplication::sendEvent(Widget(), &press);
    EXPECT_EQ(press.isAccepted(), c.accepted);
    EXPECT_EQ(Text(), c.stored);
    // The document counts as modified only when something was stored.
    EXPECT_EQ(Doc().Modified(), !c.stored.empty());
  }
}

TEST_F(TypingTest, ShiftArrowsSelectAndArrowsAloneCollapse) {
  Open();
  SetText("hello world");
  // From column 0, the selection is anchored at 0 and grows to 3 along with the caret.
  Press(Qt::Key_Right, Qt::ShiftModifier, 3);
  EXPECT_EQ(Doc().SelStart().GetColumn(), 0);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 3);
  EXPECT_EQ(Doc().Caret().GetColumn(), 3);
  Press(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 2);
  Press(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 11);
  // Right without Shift drops the selection, and Ctrl-Left then stops at column 6, the start of
  // "world".
  Press(Qt::Key_Right);
  EXPECT_FALSE(Doc().HasSelection());
  Press(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(Doc().Caret().GetColumn(), 6);
  Press(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(Doc().SelStart().GetColumn(), 0);
  // The selection start stays the lower column even though it was extended leftwards.
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 6);
}

TEST_F(TypingTest, VerticalMovesKeepTheColumnOverShortLines) {
  Open();
  SetText("long line\nab\nlong line");
  Press(Qt::Key_End);
  // The caret sits at column 9 (shown as 10), so Down onto "ab" clamps it to 2:3, and the next
  // Down restores 3:10.
  Press(Qt::Key_Down);
  EXPECT_EQ(status_.fields[1], "2:3");
  Press(Qt::Key_Down);
  EXPECT_EQ(status_.fields[1], "3:10");
  Press(Qt::Key_Up);
  Press(Qt::Key_Right);  // fixes the column to the short line's end first
  EXPECT_EQ(status_.fields[1], "3:1");
}

TEST_F(TypingTest, PageDownMovesByWholeLinesInView) {
  Open("", 20);
  // Half a line is added to the height, so the page holds 20 whole lines plus a partial one, and
  // PageDown still moves exactly 20.
  Window().resize({60 * Window().CharWidth(), 20 * Window().LineHeight() + Window().LineHeight() / 2});
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line\n";
  SetText(text);
  Press(Qt::Key_PageDown);
  EXPECT_EQ(Doc().Caret().GetLine(), 20);
  Press(Qt::Key_PageDown);
  EXPECT_EQ(Doc().Caret().GetLine(), 40);
  Press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Doc().Caret().GetLine(), 0);
}

TEST_F(TypingTest, BackspaceJoinsLinesAndDoesNothingAtTheStart) {
  Open();
  SetText("ab\ncd");
  // At the very start nothing is deleted and no undo step is recorded.
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Text(), "ab\ncd");
  EXPECT_FALSE(Doc().CanUndo());
  Press(Qt::Key_Down);
  Press(Qt::Key_Home);
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Text(), "abcd");
  EXPECT_EQ(status_.fields[1], "1:3");
  Press(Qt::Key_Delete);
  EXPECT_EQ(Text(), "abd");
  Press(Qt::Key_End);
  Press(Qt::Key_Delete);  // at the end of the text: nothing
  EXPECT_EQ(Text(), "abd");
  Press(Qt::Key_Backspace, Qt::AltModifier);  // the frame's Undo accelerator, not a deletion
  EXPECT_EQ(Text(), "abd");
}

TEST_F(TypingTest, InsertTogglesTypeoverWithItsCaretAndIndicator) {
  Open();
  SetText("abcd");
  const platform::Rect insertCaret = Window().caretRect();
  // The insert caret is two border widths wide and a full line high; the typeover caret is three
  // times as wide and half a line high.
  EXPECT_EQ(insertCaret.width(), 2 * platform::Window::borderWidth());
  EXPECT_EQ(insertCaret.height(), Window().LineHeight());
  Press(Qt::Key_Insert);
  EXPECT_TRUE(status_.overtype);
  EXPECT_EQ(Window().caretRect().width(), 3 * insertCaret.width());
  EXPECT_EQ(Window().caretRect().height(), Window().LineHeight() / 2);
  EXPECT_TRUE(Window().caretVisible());
  Type("xy");
  // Typeover replaces "ab" with "xy"; after Insert again, "z" is inserted before "cd".
  EXPECT_EQ(Text(), "xycd");
  Press(Qt::Key_Insert);
  EXPECT_FALSE(status_.overtype);
  Type("z");
  EXPECT_EQ(Text(), "xyzcd");
}

TEST_F(TypingTest, UndoReversesTypingStepByStep) {
  Open();
  Type("ab");
  Press(Qt::Key_Return);
  EXPECT_TRUE(Doc().Modified());
  EXPECT_TRUE(Window().commandEnabled(editor::command::EditUndo));
  // Three steps, newest first: the line break, then "b", then "a". After the last, the document is
  // unmodified and Undo is disabled.
  Window().runCommand(editor::command::EditUndo);
  EXPECT_EQ(Text(), "ab");
  Window().runCommand(editor::command::EditUndo);
  Window().runCommand(editor::command::EditUndo);
  EXPECT_EQ(Text(), "");
  EXPECT_FALSE(Doc().Modified());
  EXPECT_FALSE(Window().commandEnabled(editor::command::EditUndo));
}

TEST_F(TypingTest, MovingDownScrollsOnceTheCaretLeavesTheNinthOfTenLines) {
  Open("", 10);
  std::string text;
  for (int i = 0; i < 30; ++i) text += "x\n";
  SetText(text);
  // The client area holds exactly 10 lines, so the arithmetic below is in whole lines.
  ASSERT_EQ(Window().clientRect().height(), 10 * Window().LineHeight());
  for (int i = 0; i < 8; ++i) Press(Qt::Key_Down);  // onto the 9th line
  EXPECT_EQ(Window().scrollPosition().y, 0);
  Press(Qt::Key_Down);
  // The tenth Down reaches line index 9, and the view scrolls by one line, keeping the caret on
  // the ninth visible row, 8 line heights from the top.
  EXPECT_EQ(Window().scrollPosition().y, 1);
  EXPECT_EQ(Window().caretRect().top, 8 * Window().LineHeight());
  Press(Qt::Key_Down);
  EXPECT_EQ(Window().scrollPosition().y, 2);
}

}  // namespace
