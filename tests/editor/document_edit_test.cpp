/*
 * Tests for Document editing that go through the text, journal, caret and selection together. Each
 * test loads text through the test helpers and places the caret or a selection. It then runs one
 * edit and checks the resulting text, the journal entries it recorded, where the caret ends up and
 * what Undo restores. The fixture keeps one Document per test, and each helper below acts on it.
 * The last test attaches a DocumentView to check the single change notice that each operation
 * sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/document.h"
#include "editor_test_files.h"

namespace editor {
namespace {

using test::Load;
using test::Text;

class DocumentEdit : public ::testing::Test {
 protected:
  void Select(int line0, int column0, int line1, int column1) { test::Select(document, line0, column0, line1, column1); }
  void PlaceCaret(int line, int column) { test::PlaceCaret(document, line, column); }
  // Sends each character as its own InsertChar call, so typing N characters makes N separate
  // keystrokes, each with its own journal step and its own overwrite behaviour.
  void Type(std::string_view text) {
    for (char c : text) document.InsertChar(c, true);
  }
  // Checks the position and also that the selection has collapsed onto the caret, since every edit
  // is expected to leave an empty selection there.
  void ExpectCaret(int line, int column) const {
    EXPECT_EQ(document.Caret().GetLine(), line);
    EXPECT_EQ(document.Caret().GetColumn(), column);
    EXPECT_TRUE(document.SelStart() == document.Caret());
    EXPECT_TRUE(document.SelEnd() == document.Caret());
  }
  const JournalEntry& Entry(int i) const { return document.GetJournal().Entry(i); }

  Document document;
};

// A new document's one empty line still counts 2 toward the saved size, for the line break it is
// written with.
TEST_F(DocumentEdit, NewDocumentIsOneEmptyUnmodifiedLine) {
  EXPECT_EQ(document.Lines().Count(), 1);
  EXPECT_EQ(document.SavedSize(), 2u);
  EXPECT_FALSE(document.Modified());
  EXPECT_FALSE(document.CanUndo());
  EXPECT_EQ(document.FileName(), "");
}

// With nothing after the caret, the delete neither records a journal entry nor marks the document
// modified.
TEST_F(DocumentEdit, DeleteAtTheEndOfTheTextChangesAndRecordsNothing) {
  Load(document, "ab");
  PlaceCaret(0, 2);
  document.DeleteSelection(true);
  EXPECT_EQ(Text(document.Lines()), "ab");
  EXPECT_FALSE(document.CanUndo());
  EXPECT_FALSE(document.Modified());
}

TEST_F(DocumentEdit, DeleteAtALineEndJoinsAndUndoSplitsAgain) {
  Load(document, "ab\ncd");
  PlaceCaret(0, 2);
  document.DeleteSelection(true);
  EXPECT_EQ(Text(document.Lines()), "abcd");
  ASSERT_EQ(document.GetJournal().Size(), 1);
  // Deleting at a line end is journalled as a deletion of the single character "\n". Undoing it
  // takes the document back to unmodified, because the journal is back where it started.
  const auto& entry = dynamic_cast<const JEDelete&>(Entry(0));
  EXPECT_EQ(entry.Text(), "\n");
  EXPECT_TRUE(document.Modified());
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "ab\ncd");
  ExpectCaret(0, 2);
  EXPECT_FALSE(document.Modified());
}

// A deletion longer than one piece is split into journal entries of at most 32,759 characters.
// Every entry after the first is chained to the one before, and one Undo takes back the whole
// chain. For 70,000 characters the pieces are 32,759 + 32,759 + 4,482. A deletion of exactly
// 32,759 characters still ends with an empty chained piece, and 5 characters fit in one piece.
TEST_F(DocumentEdit, LongDeletionsAreJournalledInChainedPieces) {
  struct Case {
    int length;
    std::vector<int> pieces;
  };
  const Case cases[] = {{70'000, {32'759, 32'759, 4'482}}, {32'759, {32'759, 0}}, {5, {5}}};
  for (const Case& c : cases) {
    // Lines of 99 characters, so the selection crosses many line breaks.
    std::string text;
    while (static_cast<int>(text.size()) < c.length + 300) text += std::string(99, 'a' + text.size() % 26) + "\n";
    // The text runs at least 300 characters past the deletion, so the selection always ends inside
    // it.
    text += "end";
    Load(document, text);
    EditPos end = document.SelStart();
    end.Set(0, 1);
    // Moving by a character count crosses line breaks as one character each, which is why the
    // deleted text equals text.substr(1, length).
    end += c.length;
    Select(0, 1, end.GetLine(), end.GetColumn());
    document.DeleteSelection(true);

    ASSERT_EQ(document.GetJournal().Size(), static_cast<int>(c.pieces.size())) << c.length;
    std::string deleted;
    for (int i = 0; i < document.GetJournal().Size(); ++i) {
      const auto& piece = dynamic_cast<const JEDelete&>(Entry(i));
      EXPECT_EQ(piece.Count(), c.pieces[static_cast<std::size_t>(i)]);
      EXPECT_EQ(piece.Chained(), i > 0);
      EXPECT_EQ(piece.Pos().GetLine(), 0);
      // Each piece is taken from the same position (0,1), because the text after a removed piece
      // moves up into it.
      EXPECT_EQ(piece.Pos().GetColumn(), 1);
      deleted += piece.Text();
    }
    EXPECT_EQ(deleted, text.substr(1, static_cast<std::size_t>(c.length)));
    document.Undo();
    EXPECT_EQ(Text(document.Lines()), text);
    EXPECT_FALSE(document.CanUndo());
  }
}

// Typing over a selection records an unchained deletion followed by a chained one-character
// insertion, so a single Undo removes both.
TEST_F(DocumentEdit, TypingOverASelectionIsOneChainedUndoStep) {
  Load(document, "hello world");
  Select(0, 0, 0, 5);
  document.InsertChar('J', true);
  EXPECT_EQ(Text(document.Lines()), "J world");
  ASSERT_EQ(document.GetJournal().Size(), 2);
  EXPECT_FALSE(Entry(0).Chained());
  EXPECT_TRUE(Entry(1).Chained());
  EXPECT_EQ(Entry(1).Count(), 1);
  ExpectCaret(0, 1);
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "hello world");
  EXPECT_FALSE(document.CanUndo());
}

// Removing "ne\ntwo\nth" leaves "o" + "ree". The empty replacement is still journalled as a
// chained insertion of count 0, and the single Undo takes both back.
TEST_F(DocumentEdit, ReplacingBySomethingEmptyIsUndoneExactly) {
  Load(document, "one\ntwo\nthree");
  Select(0, 1, 2, 2);
  document.Replace("");
  EXPECT_EQ(Text(document.Lines()), "oree");
  ASSERT_EQ(document.GetJournal().Size(), 2);
  EXPECT_EQ(Entry(1).Count(), 0);
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "one\ntwo\nthree");
}

TEST_F(DocumentEdit, ReplaceWithoutASelectionDoesNothing) {
  Load(document, "abc");
  PlaceCaret(0, 1);
  document.Replace("x");
  EXPECT_EQ(Text(document.Lines()), "abc");
  EXPECT_FALSE(document.CanUndo());
}

// In overwrite mode each keystroke replaces the character under the caret and is its own undo
// step. A keystroke at the line end appends instead. That is why four Undo calls walk back through
// "aXYZ", "aXYd", "aXcd" and then "abcd".
TEST_F(DocumentEdit, TypeoverReplacesOneCharacterPerKeystroke) {
  Load(document, "abcd");
  PlaceCaret(0, 1);
  document.SetOverwrite(true);
  Type("XY");
  EXPECT_EQ(Text(document.Lines()), "aXYd");
  Type("Z!");  // the last one is appended at the line end
  EXPECT_EQ(Text(document.Lines()), "aXYZ!");
  const char* const steps[] = {"aXYZ", "aXYd", "aXcd", "abcd"};
  for (const char* want : steps) {
    document.Undo();
    EXPECT_EQ(Text(document.Lines()), want);
  }
  EXPECT_FALSE(document.CanUndo());
}

// A typed line break in overwrite mode takes the place of 'b', so the line splits without growing.
TEST_F(DocumentEdit, TypeoverLineBreakReplacesTheCharacterUnderTheCaret) {
  Load(document, "abcd");
  PlaceCaret(0, 1);
  document.SetOverwrite(true);
  document.InsertChar('\n', true);
  EXPECT_EQ(Text(document.Lines()), "a\ncd");
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "abcd");
}

TEST_F(DocumentEdit, EnterLeavesTheCaretAtTheNewLineWithoutSelection) {
  Load(document, "abcd");
  PlaceCaret(0, 2);
  document.InsertChar('\n', true);
  EXPECT_EQ(Text(document.Lines()), "ab\ncd");
  ExpectCaret(1, 0);
}

// A multi-line paste is a single journal entry covering all 5 characters, line breaks included.
// The caret ends just after the last pasted line's text.
TEST_F(DocumentEdit, PastingLinesIntoALineIsOneInsertion) {
  Load(document, "XY");
  PlaceCaret(0, 1);
  document.InsertText("a\nb\nc", true);
  EXPECT_EQ(Text(document.Lines()), "Xa\nb\ncY");
  ExpectCaret(2, 1);
  ASSERT_EQ(document.GetJournal().Size(), 1);
  EXPECT_EQ(Entry(0).Count(), 5);
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "XY");
}

// In overwrite mode a paste replaces as many characters as it holds, counting each line break as
// one. "a\nb" is 3 characters, so it replaces "XYZ" and keeps "W". Pastes longer than the text
// replace all of it and extend it. An empty paste changes nothing and leaves nothing to undo.
TEST_F(DocumentEdit, TypeoverPasteReplacesItsLengthAndUndoRestoresIt) {
  struct Case {
    std::string text, pasted, want;
  };
  const Case cases[] = {
      {"XYZW", "ab", "abZW"},
      {"XYZW", "a\nb", "a\nbW"},
      {"XYZW", "a\nmid\nbc", "a\nmid\nbc"},
      {"XY", "abcd", "abcd"},
      {"XYZW", "", "XYZW"},
  };
  for (const Case& c : cases) {
    Load(document, c.text);
    document.SetOverwrite(true);
    PlaceCaret(0, 0);
    document.Paste(c.pasted);
    EXPECT_EQ(Text(document.Lines()), c.want) << c.pasted;
    document.Undo();
    EXPECT_EQ(Text(document.Lines()), c.text) << c.pasted;
    EXPECT_FALSE(document.CanUndo()) << c.pasted;
    document.SetOverwrite(false);
  }
}

// The selection "bc" is deleted first. The pasted "XY" then types over the next two characters
// "de", giving "aXYf", and one Undo takes back all of it.
TEST_F(DocumentEdit, TypeoverPasteOverASelectionUndoesInOneStep) {
  Load(document, "abcdef");
  document.SetOverwrite(true);
  Select(0, 1, 0, 3);
  document.Paste("XY");
  EXPECT_EQ(Text(document.Lines()), "aXYf");
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "abcdef");
  EXPECT_FALSE(document.CanUndo());
}

// Replace inserts without overwriting even while overwrite mode stays on.
TEST_F(DocumentEdit, ReplaceNeverTypesOverTheTextAfterTheSelection) {
  Load(document, "abc");
  document.SetOverwrite(true);
  Select(0, 1, 0, 2);
  document.Replace("XYZ");
  EXPECT_EQ(Text(document.Lines()), "aXYZc");
  EXPECT_TRUE(document.Overwrite());
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "abc");
}

TEST_F(DocumentEdit, ClearAllIsOneUndoStep) {
  Load(document, "only line");
  document.ClearAll();
  EXPECT_EQ(Text(document.Lines()), "");
  EXPECT_EQ(document.Lines().Count(), 1);
  EXPECT_TRUE(document.Modified());
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "only line");
  EXPECT_FALSE(document.Modified());
}

TEST_F(DocumentEdit, EveryEditLeavesTheEmptySelectionAtTheCaret) {
  Load(document, "abc\ndef\nghi");
  // A stale empty selection far from the caret must not survive an edit.
  document.SelStart().Set(2, 3);
  document.SelEnd().Set(2, 3);
  document.Caret().Set(0, 3);
  document.DeleteSelection(true);
  ExpectCaret(0, 3);
  document.SelStart().Set(1, 3);
  document.SelEnd().Set(1, 3);
  document.InsertChar('x', true);
  ExpectCaret(0, 4);
  document.Undo();
  ExpectCaret(0, 3);
}

TEST_F(DocumentEdit, PositionsOutsideTheTextAreBroughtInsideBeforeAnEdit) {
  Load(document, "abc\nde");
  PlaceCaret(0, 40);
  document.InsertChar('!', true);
  EXPECT_EQ(Text(document.Lines()), "abc!\nde");
  PlaceCaret(9, 1);
  document.InsertText("?", true);
  EXPECT_EQ(Text(document.Lines()), "abc!\nd?e");
  Select(0, -3, 7, 9);
  std::string copied;
  EXPECT_EQ(document.CopySelection(copied), CopyResult::Copied);
  EXPECT_EQ(copied, "abc!\r\nd?e");
  document.DeleteSelection(true);
  EXPECT_EQ(Text(document.Lines()), "");
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "abc!\nd?e");
}

// A selection from (1,1) back to (0,1) removes "bc\nd", and the caret ends at its start in text
// order.
TEST_F(DocumentEdit, ABackwardSelectionIsDeletedInTextOrder) {
  Load(document, "abc\ndef");
  Select(1, 1, 0, 1);
  document.DeleteSelection(true);
  EXPECT_EQ(Text(document.Lines()), "aef");
  ExpectCaret(0, 1);
}

// The caret moved down from column 5 keeps column 5 stored, but "xy" has only 2 characters. The
// insertion therefore happens at effective column 2.
TEST_F(DocumentEdit, StickyCaretEditsAtItsEffectiveColumn) {
  Load(document, "abcdef\nxy");
  PlaceCaret(0, 5);
  document.Caret().MoveLines(1);
  document.InsertChar('!', true);
  EXPECT_EQ(Text(document.Lines()), "abcdef\nxy!");
  ExpectCaret(1, 3);
}

TEST_F(DocumentEdit, SelectAllSpansTheText) {
  Load(document, "ab\ncde");
  document.SelectAll();
  EXPECT_EQ(document.SelStart().GetLine(), 0);
  EXPECT_EQ(document.SelStart().GetColumn(), 0);
  EXPECT_EQ(document.SelEnd().GetLine(), 1);
  EXPECT_EQ(document.SelEnd().GetColumn(), 3);
  EXPECT_TRUE(document.Caret() == document.SelStart());
  document.DeleteSelected();
  EXPECT_EQ(Text(document.Lines()), "");
}

// The saved size counts each line's characters plus 2 for its CR LF. For "axy\nz\ne" that is 3+2 +
// 1+2 + 1+2 = 11.
TEST_F(DocumentEdit, SavedSizeFollowsEveryEdit) {
  EXPECT_EQ(document.SavedSize(), 2u);
  Type("abc");
  EXPECT_EQ(document.SavedSize(), 5u);
  Type("\nde");
  EXPECT_EQ(document.SavedSize(), 9u);
  Select(0, 1, 1, 1);
  document.InsertText("xy\nz\n", true);
  EXPECT_EQ(Text(document.Lines()), "axy\nz\ne");
  EXPECT_EQ(document.SavedSize(), 3u + 2 + 1 + 2 + 1 + 2);
  document.Undo();
  EXPECT_EQ(document.SavedSize(), 9u);
}

class RecordingView : public DocumentView {
 public:
  void DocumentChanged(const DocumentChange& change) override { changes.push_back(change); }
  std::vector<DocumentChange> changes;
};

TEST_F(DocumentEdit, TheViewHearsOnceWhatEachOperationChanged) {
  Load(document, "l0\nl1\nl2\nl3");
  RecordingView view;
  document.SetView(&view);

  PlaceCaret(2, 1);
  document.InsertChar('x', true);
  ASSERT_EQ(view.changes.size(), 1u);
  EXPECT_TRUE(view.changes[0].text);
  EXPECT_EQ(view.changes[0].firstLine, 2);
  EXPECT_EQ(view.changes[0].lastLine, 2);
  EXPECT_EQ(view.changes[0].lineCount, 4);
  EXPECT_TRUE(view.changes[0].caret);
  EXPECT_EQ(view.changes[0].caretColumn, 2);
  EXPECT_EQ(view.changes[0].firstColumn, 1) << "'l' stayed";
  EXPECT_EQ(view.changes[0].unchangedTail, 1) << "'2' stayed";

  // Typeover erases and inserts: one change over both steps.
  view.changes.clear();
  document.SetOverwrite(true);
  // Typing "yz" over "lx2" at column 2 replaces the '2' and appends the 'z'. No character of the
  // line's tail is left unchanged, and both keystrokes arrive as one notice.
  document.InsertText("yz", true);
  document.SetOverwrite(false);
  ASSERT_EQ(view.changes.size(), 1u);
  EXPECT_EQ(view.changes[0].firstColumn, 2);
  EXPECT_EQ(view.changes[0].unchangedTail, 0);
  document.Undo();

  view.changes.clear();
  // Inserting "a\nb\nc" at (2,2) turns 4 lines into 6: "lxa", "b", "c2" and the untouched "l3".
  // The notice reports the change as running to the end, with one unchanged line after it.
  document.InsertText("a\nb\nc", true);
  ASSERT_EQ(view.changes.size(), 1u);
  EXPECT_EQ(view.changes[0].firstLine, 2);
  EXPECT_EQ(view.changes[0].lastLine, DocumentChange::kToEnd);
  EXPECT_EQ(view.changes[0].lineCount, 6);
  EXPECT_EQ(view.changes[0].lineCountBefore, 4);
  EXPECT_EQ(view.changes[0].unchangedAfter, 1);  // "l3"
  EXPECT_EQ(view.changes[0].caretLine, 4);

  view.changes.clear();
  document.Undo();
  ASSERT_EQ(view.changes.size(), 1u);
  EXPECT_EQ(view.changes[0].firstLine, 2);
  EXPECT_EQ(view.changes[0].lineCount, 4);
  EXPECT_EQ(view.changes[0].lineCountBefore, 6);
  EXPECT_EQ(view.changes[0].unchangedAfter, 1);

  view.changes.clear();
  PlaceCaret(3, 2);
  document.DeleteSelection(true);  // the end of the text: the text stays
  ASSERT_EQ(view.changes.size(), 1u);
  EXPECT_FALSE(view.changes[0].text);
  // The view is detached before it goes out of scope, so the document keeps no pointer to a
  // destroyed view.
  document.SetView(nullptr);
}

}  // namespace
}  // namespace editor
