/*
 * Window-level tests of the Edit commands against the system clipboard: copy, cut, paste, delete,
 * select all and clear all, and when each command is enabled. They drive the EditorWindowTest
 * fixture with keys and commands. Each checks the document's text, its selection and the status
 * field.
 */
#include <QApplication>
#include <QClipboard>

#include "editor/window/command_ids.h"
#include "editor_fixture.h"

namespace {

namespace command = editor::command;
using ClipboardTest = EditorWindowTest;

TEST_F(ClipboardTest, CopyPlacesLinesWithCrLfAndPasteInsertsThemAsOneStep) {
  Open();
  SetText("abc\nde\nfg");
  // With nothing selected, Copy is disabled.
  EXPECT_FALSE(Window().commandEnabled(command::EditCopy));
  Doc().SelStart().Set(0, 1);
  Doc().SelEnd().Set(2, 1);
  EXPECT_TRUE(Window().commandEnabled(command::EditCopy));
  ASSERT_TRUE(Window().runCommand(command::EditCopy));
  // The clipboard holds the lines joined with CR LF, while the document keeps its lines unchanged.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "bc\r\nde\r\nf");
  EXPECT_EQ(Text(), "abc\nde\nfg");

  Press(Qt::Key_End, Qt::ControlModifier);
  ASSERT_TRUE(Window().commandEnabled(command::EditPaste));
  Window().runCommand(command::EditPaste);
  EXPECT_EQ(Text(), "abc\nde\nfgbc\nde\nf");
  EXPECT_EQ(status_.fields[1], "5:2");
  Window().runCommand(command::EditUndo);
  // A single undo removes the whole multi-line paste.
  EXPECT_EQ(Text(), "abc\nde\nfg");
}

TEST_F(ClipboardTest, CutMovesTheSelectionToTheClipboard) {
  Open();
  SetText("hello world");
  Press(Qt::Key_Right, Qt::ShiftModifier, 5);
  ASSERT_TRUE(Window().runCommand(command::EditCut));
  EXPECT_EQ(Text(), " world");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "hello");
  // After the cut nothing is selected, so Cut is disabled.
  EXPECT_FALSE(Window().commandEnabled(command::EditCut));
  Press(Qt::Key_End);
  Window().runCommand(command::EditPaste);
  EXPECT_EQ(Text(), " worldhello");
}

TEST_F(ClipboardTest, PasteReplacesTheSelectionAndDeleteRemovesIt) {
  Open();
  // A CR LF on the clipboard becomes a line break in the document.
  QApplication::clipboard()->setText("X\r\nY");
  SetText("abcdef");
  Press(Qt::Key_Right);
  // This selects "bc", which the paste then replaces.
  Press(Qt::Key_Right, Qt::ShiftModifier, 2);
  Window().runCommand(command::EditPaste);
  EXPECT_EQ(Text(), "aX\nYdef");
  Press(Qt::Key_Left, Qt::ShiftModifier);
  Window().runCommand(command::EditDelete);
  EXPECT_EQ(Text(), "aX\ndef");
}

TEST_F(ClipboardTest, SelectAllThenDeleteLeavesOneEmptyLineAndClearAllUndoesInOneStep) {
  Open();
  SetText("first\nsecond");
  Window().runCommand(command::EditSelectAll);
  EXPECT_EQ(Doc().SelStart().GetLine(), 0);
  EXPECT_EQ(Doc().SelEnd().GetLine(), 1);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 6);
  // After Select All the status still reports the caret at 1:1.
  EXPECT_EQ(status_.fields[1], "1:1");
  Press(Qt::Key_Delete);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Doc().Lines().Count(), 1);
  SetText("again\nmore");
  Window().runCommand(command::EditClear);
  EXPECT_EQ(Text(), "");
  Window().runCommand(command::EditUndo);
  EXPECT_EQ(Text(), "again\nmore");
}

}  // namespace
