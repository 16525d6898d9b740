/*
 * Tests the Document's clipboard operations: copied text joins lines with CR LF, pasting turns CR
 * LF back into line breaks, paste and cut each undo as one step, and a size limit refuses a
 * selection without touching text, clipboard or undo.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/model/document.h"
#include "editor_test_files.h"

namespace editor {
namespace {

using test::Text;

class Clipboard : public ::testing::Test {
 protected:
  void Select(int line0, int column0, int line1, int column1) { test::Select(document, line0, column0, line1, column1); }
  Document document;
};

TEST_F(Clipboard, CopyPutsCrLfBetweenLinesAndPasteTakesThemBack) {
  test::Load(document, "abc\nde\nfg");
  Select(0, 1, 2, 1);
  std::string copied;
  ASSERT_EQ(document.CopySelection(copied), CopyResult::Copied);
  EXPECT_EQ(copied, "bc\r\nde\r\nf");
  EXPECT_EQ(Text(document.Lines()), "abc\nde\nfg");

  test::PlaceCaret(document, 2, 2);
  document.Paste(copied);
  EXPECT_EQ(Text(document.Lines()), "abc\nde\nfgbc\nde\nf");
  // The multi-line paste is a single journal entry, so one Undo removes it.
  ASSERT_EQ(document.GetJournal().Size(), 1);
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "abc\nde\nfg");
}

TEST_F(Clipboard, CopyWithinOneLineAndWithoutSelection) {
  test::Load(document, "hello");
  std::string copied = "untouched";
  EXPECT_EQ(document.CopySelection(copied), CopyResult::NothingSelected);
  EXPECT_EQ(copied, "untouched");
  Select(0, 1, 0, 4);
  EXPECT_EQ(document.CopySelection(copied), CopyResult::Copied);
  EXPECT_EQ(copied, "ell");
}

TEST_F(Clipboard, CutCopiesThenDeletesAsOneUndoStep) {
  test::Load(document, "one\ntwo");
  // From column 2 of "one" to column 1 of "two": "e" and "t" go, leaving "on" joined to "wo".
  Select(0, 2, 1, 1);
  std::string cut;
  EXPECT_EQ(document.CutSelection(cut), CopyResult::Copied);
  EXPECT_EQ(cut, "e\r\nt");
  EXPECT_EQ(Text(document.Lines()), "onwo");
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "one\ntwo");
}

TEST_F(Clipboard, ATooLargeSelectionLeavesTextAndClipboardAlone) {
  test::Load(document, "first\nmiddle line\nlast");
  Select(0, 0, 2, 4);
  std::string copied = "old clipboard";
  // Copied with CR LF this selection is 5 + 2 + 11 + 2 + 4 = 24 bytes, over the limit of 10.
  EXPECT_EQ(document.CopySelection(copied, 10), CopyResult::TooLarge);
  EXPECT_EQ(copied, "old clipboard");
  EXPECT_EQ(document.CutSelection(copied, 10), CopyResult::TooLarge);
  EXPECT_EQ(Text(document.Lines()), "first\nmiddle line\nlast");
  EXPECT_FALSE(document.CanUndo());
}

TEST_F(Clipboard, PastedTextKeepsEveryByteButTheCrOfCrLf) {
  // Only a CR followed by LF loses its CR; a lone CR, a trailing CR and a NUL byte pass through.
  EXPECT_EQ(PastedText("a\r\nb\rc\nd\r"), "a\nb\rc\nd\r");
  EXPECT_EQ(PastedText(std::string("x\0y", 3)), std::string("x\0y", 3));
}

TEST_F(Clipboard, PasteReplacesTheSelection) {
  test::Load(document, "keep REPLACE keep");
  // Columns 5 to 12 cover exactly "REPLACE", the end column being exclusive.
  Select(0, 5, 0, 12);
  document.Paste("new\r\nlines");
  EXPECT_EQ(Text(document.Lines()), "keep new\nlines keep");
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "keep REPLACE keep");
}

TEST_F(Clipboard, DeleteRemovesOnlyASelection) {
  test::Load(document, "abc");
  test::PlaceCaret(document, 0, 1);
  // With only a caret placed nothing is deleted.
  document.DeleteSelected();
  EXPECT_EQ(Text(document.Lines()), "abc");
  Select(0, 1, 0, 2);
  document.DeleteSelected();
  EXPECT_EQ(Text(document.Lines()), "ac");
}

}  // namespace
}  // namespace editor
