/*
 * Tests FindNext, ReplaceNext and ReplaceAll of Document on small loaded texts. A search starts at
 * the caret and runs down or up. A found match is selected with the caret at its start, so
 * repeated searches move on from match to match. The tests cover the case and whole-word options,
 * NotSearched at either end of the text or for an empty find text, replacing in typeover mode, and
 * undoing each replacement of ReplaceAll with its own Undo.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/model/document.h"
#include "editor_test_files.h"

namespace editor {
namespace {

using test::Text;

class Search : public ::testing::Test {
 protected:
  // Moves the caret of this fixture's document through the shared helper.
  void PlaceCaret(int line, int column) { test::PlaceCaret(document, line, column); }
  // Checks a selection from start to end on one line, with the caret at its start, where a found
  // match leaves it.
  void ExpectSelection(int line, int start, int end) const {
    EXPECT_EQ(document.SelStart().GetLine(), line);
    EXPECT_EQ(document.SelStart().GetColumn(), start);
    EXPECT_EQ(document.SelEnd().GetLine(), line);
    EXPECT_EQ(document.SelEnd().GetColumn(), end);
    EXPECT_TRUE(document.Caret() == document.SelStart());
  }
  Document document;
};

TEST_F(Search, FindNextWalksOverlappingMatchesFromTheCaret) {
  test::Load(document, "aaaa");
  const SearchOptions find{.findText = "aa"};
  // With the caret at 0, the first match found is at 1, not 0. A match at the caret is skipped, so
  // each next search starts one column on and finds overlapping matches.
  EXPECT_EQ(document.FindNext(find), SearchResult::Found);
  ExpectSelection(0, 1, 3);
  EXPECT_EQ(document.FindNext(find), SearchResult::Found);
  ExpectSelection(0, 2, 4);
  // No match starts after column 2, so the result is NotFound, the caret stays and the selection
  // goes.
  EXPECT_EQ(document.FindNext(find), SearchResult::NotFound);
  EXPECT_EQ(document.Caret().GetColumn(), 2);
  EXPECT_FALSE(document.HasSelection());
}

TEST_F(Search, FindUpwardFindsMatchesEndingBeforeTheCaret) {
  test::Load(document, "ab ab\nxx ab");
  PlaceCaret(1, 4);
  const SearchOptions find{.findText = "ab", .down = false};
  EXPECT_EQ(document.FindNext(find), SearchResult::Found);
  ExpectSelection(0, 3, 5);
  EXPECT_EQ(document.FindNext(find), SearchResult::Found);
  ExpectSelection(0, 0, 2);
  // With the caret at the start of the text there is nothing above it, which gives NotSearched
  // rather than NotFound.
  EXPECT_EQ(document.FindNext(find), SearchResult::NotSearched);
}

TEST_F(Search, CaseAndWholeWordOptions) {
  struct Case {
    std::string text, find;
    bool matchCase, wholeWord;
    SearchResult result;
    int line, column;
  };
  // Each row gives the caret after the search, and NotFound keeps it at 0,0, where loading put it.
  // Whole word rejects the "cat" inside "concat", and ignoring case finds "Cat" at column 2.
  const Case cases[] = {
      {"x Cat cat", "cat", true, false, SearchResult::Found, 0, 6},
      {"x Cat cat", "cat", false, false, SearchResult::Found, 0, 2},
      {"concat\na cat.", "cat", true, true, SearchResult::Found, 1, 2},
      {"concat", "cat", true, true, SearchResult::NotFound, 0, 0},
      {"x", "y", true, false, SearchResult::NotFound, 0, 0},
  };
  for (const Case& c : cases) {
    test::Load(document, c.text);
    const SearchOptions find{.findText = c.find, .matchCase = c.matchCase, .wholeWord = c.wholeWord};
    EXPECT_EQ(document.FindNext(find), c.result) << c.text;
    EXPECT_EQ(document.Caret().GetLine(), c.line) << c.text;
    EXPECT_EQ(document.Caret().GetColumn(), c.column) << c.text;
  }
}

TEST_F(Search, AtTheEndOfTheTextNothingIsSearched) {
  test::Load(document, "abc");
  PlaceCaret(0, 3);
  // The caret at the end going down, or at the start going up, leaves nothing to search.
  EXPECT_EQ(document.FindNext({.findText = "abc"}), SearchResult::NotSearched);
  PlaceCaret(0, 0);
  EXPECT_EQ(document.FindNext({.findText = "abc", .down = false}), SearchResult::NotSearched);
}

TEST_F(Search, AnEmptyFindTextFindsAndChangesNothing) {
  test::Load(document, "abc\ndef");
  document.SelStart().Set(0, 1);
  document.SelEnd().Set(0, 2);
  document.Caret().Set(0, 1);
  // An empty find text, even with a selection and a replace text, must leave the text, the
  // selection and the undo history as they were.
  const SearchOptions empty{.findText = "", .replaceText = "x"};
  EXPECT_EQ(document.FindNext(empty), SearchResult::NotSearched);
  EXPECT_EQ(document.ReplaceNext(empty), SearchResult::NotSearched);
  EXPECT_EQ(document.ReplaceAll(empty), 0);
  EXPECT_EQ(Text(document.Lines()), "abc\ndef");
  EXPECT_EQ(document.SelEnd().GetColumn(), 2);
  EXPECT_FALSE(document.CanUndo());
}

TEST_F(Search, ReplaceChangesTheNextOccurrenceInTheSearchDirection) {
  test::Load(document, "a1 a2 a3");
  PlaceCaret(0, 6);
  // Searching up from column 6, the nearest "a" is at column 3, and it becomes "B".
  EXPECT_EQ(document.ReplaceNext({.findText = "a", .replaceText = "B", .down = false}), SearchResult::Found);
  EXPECT_EQ(Text(document.Lines()), "a1 B2 a3");
  // Repeating it (F3) goes on to the next occurrence before the caret.
  EXPECT_EQ(document.ReplaceNext({.findText = "a", .replaceText = "B", .down = false}), SearchResult::Found);
  // The caret stayed at the replacement, so the next upward search reaches the "a" at column 0.
  EXPECT_EQ(Text(document.Lines()), "B1 B2 a3");
  // One Undo takes back only the last replacement.
  document.Undo();
  EXPECT_EQ(Text(document.Lines()), "a1 B2 a3");
}

TEST_F(Search, ReplaceInTypeoverModeKeepsTheTextAfterTheMatch) {
  test::Load(document, "cat dog");
  // Typeover mode overwrites typed characters, yet replacing "cat" with the longer "horse" must
  // keep " dog".
  document.SetOverwrite(true);
  EXPECT_EQ(document.ReplaceAll({.findText = "cat", .replaceText = "horse"}), 1);
  EXPECT_EQ(Text(document.Lines()), "horse dog");
  PlaceCaret(0, 0);
  EXPECT_EQ(document.ReplaceNext({.findText = "dog", .replaceText = "wolf"}), SearchResult::Found);
  EXPECT_EQ(Text(document.Lines()), "horse wolf");
}

TEST_F(Search, ReplaceAllCoversTheWholeText) {
  struct Case {
    std::string text, find, replace;
    bool matchCase, wholeWord;
    int count;
    std::string want;
  };
  // Replacement text is not searched again ("aa" to "aaaa" counts 2). An empty replace text
  // deletes the matches but keeps the line end ("xaxbx\nx" becomes "ab\n"). Whole word skips
  // "concat".
  const Case cases[] = {
      {"aaa", "a", "b", true, false, 3, "bbb"},
      {"xaxbx\nx", "x", "", true, false, 4, "ab\n"},
      {"aa", "a", "aa", true, false, 2, "aaaa"},
      {"Ab ab aB", "ab", "-", false, false, 3, "- - -"},
      {"cat concat cat.", "cat", "dog", true, true, 2, "dog concat dog."},
      {"abab", "abab", "x", true, false, 1, "x"},
      {"none", "z", "y", true, false, 0, "none"},
  };
  for (const Case& c : cases) {
    test::Load(document, c.text);
    // The caret after the last match: matches at and before it count too.
    const int last = document.Lines().LastLine();
    // The end of the last line is the last position in the text.
    PlaceCaret(last, document.Lines().Length(last));
    const SearchOptions options{.findText = c.find, .replaceText = c.replace, .matchCase = c.matchCase,
                                .wholeWord = c.wholeWord};
    EXPECT_EQ(document.ReplaceAll(options), c.count) << c.text;
    EXPECT_EQ(Text(document.Lines()), c.want) << c.text;
    EXPECT_FALSE(document.HasSelection());
    // Each replacement is one undo step.
    for (int i = 0; i < c.count; ++i) document.Undo();
    // After as many Undo calls as replacements, the text is back and nothing is left to undo.
    EXPECT_EQ(Text(document.Lines()), c.text) << c.text;
    EXPECT_FALSE(document.CanUndo()) << c.text;
  }
}

TEST_F(Search, ReplaceAllLeavesTheCaretAfterTheLastReplacement) {
  test::Load(document, "a-a-x");
  // "a-a-x" becomes "bb-bb-x", and the caret ends at 5, just after the second "bb".
  EXPECT_EQ(document.ReplaceAll({.findText = "a", .replaceText = "bb"}), 2);
  EXPECT_EQ(document.Caret().GetColumn(), 5);
  EXPECT_FALSE(document.HasSelection());
}

TEST_F(Search, ReplaceAllFindingNothingEndsAsAMissedSearch) {
  test::Load(document, "one two");
  test::Select(document, 0, 0, 0, 3);
  // Finding nothing drops the selection, leaves the caret at 3 (the selection's end) and records
  // no edit or undo step.
  EXPECT_EQ(document.ReplaceAll({.findText = "z", .replaceText = "y"}), 0);
  EXPECT_EQ(Text(document.Lines()), "one two");
  EXPECT_FALSE(document.HasSelection());
  EXPECT_EQ(document.Caret().GetColumn(), 3);
  EXPECT_FALSE(document.Modified());
  EXPECT_FALSE(document.CanUndo());
}

}  // namespace
}  // namespace editor
