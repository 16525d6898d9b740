/*
 * Tests EditPos, a line-and-column position over a LineStore. Character moves treat each line
 * break as one step and stop at the ends of the text. Vertical moves keep a stored "sticky" column
 * that can be wider than the line, and comparison and copying use the column actually reached.
 * Word moves, forward and backward search, and whole-word checks run against the delimiter set
 * from GetDelimiters.
 */
#include "editor/model/edit_pos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/delimiters.h"

namespace editor {
namespace {

// Builds a store by moving the given lines into it with Assign.
LineStore StoreOf(std::vector<std::string> lines) {
  LineStore store;
  store.Assign(std::move(lines));
  return store;
}

// A default LineStore holds one empty line. Every move on it fails or stays put at (0,0).
TEST(EditPos, EmptyTextIsOneEmptyLine) {
  const LineStore store;
  EditPos pos(store);
  EXPECT_EQ(pos.GetColumn(), 0);
  EXPECT_TRUE(pos.AtLineEnd());
  EXPECT_FALSE(pos.TryMove(1));
  EXPECT_FALSE(pos.TryMove(-1));
  ++pos;
  --pos;
  EXPECT_EQ(pos.GetLine(), 0);
  EXPECT_EQ(pos.GetColumn(), 0);
}

struct CharMoveCase {
  int line, column, by, wantLine, wantColumn;
};

// In {"abc","de"} the end of a line is one step from the start of the next. From (0,0), moving by
// 4 reaches (1,0), and moving by 6 reaches the text end at (1,2). Moves that go past either end of
// the text are clamped there.
TEST(EditPos, CharacterMovesCrossLineEndsAndStopAtTheTextEnds) {
  const LineStore store = StoreOf({"abc", "de"});
  const CharMoveCase cases[] = {
      {0, 3, 1, 1, 0}, {1, 0, -1, 0, 3}, {1, 2, 5, 1, 2}, {0, 1, -5, 0, 0},
      {0, 0, 4, 1, 0}, {0, 0, 6, 1, 2}, {1, 2, -6, 0, 0}, {0, 2, 2, 1, 0},
  };
  for (const CharMoveCase& c : cases) {
    EditPos pos(store, c.line, c.column);
    pos += c.by;
    EXPECT_EQ(pos.GetLine(), c.wantLine) << c.line << "," << c.column << " by " << c.by;
    EXPECT_EQ(pos.GetColumn(), c.wantColumn) << c.line << "," << c.column << " by " << c.by;
  }
}

// TryMove reports false when the position is already at the end it would move toward.
TEST(EditPos, TryMoveReportsWhetherThePositionChanged) {
  const LineStore store = StoreOf({"abc", "de"});
  EditPos end(store, 1, 2);
  EXPECT_FALSE(end.TryMove(1));
  EXPECT_TRUE(end.TryMove(-1));
  EditPos start(store);
  EXPECT_FALSE(start.TryMove(-3));
}

// Moving from (0,3) down to "de" keeps stored column 3 but lands at effective column 2, the line
// end. Moving back up restores column 3. FixColumn drops the stickiness by storing the effective
// column. MoveLines clamps to the first and last line.
TEST(EditPos, VerticalMovesKeepTheStickyColumn) {
  const LineStore store = StoreOf({"abc", "de", "fghij", "k"});
  EditPos pos(store, 0, 3);
  pos.MoveLines(1);
  EXPECT_EQ(pos.GetLine(), 1);
  EXPECT_EQ(pos.StoredColumn(), 3);
  EXPECT_EQ(pos.GetColumn(), 2);
  EXPECT_TRUE(pos.AtLineEnd());
  pos.MoveLines(-1);
  EXPECT_EQ(pos.GetLine(), 0);
  EXPECT_EQ(pos.GetColumn(), 3);
  pos.MoveLines(1);
  pos.FixColumn();
  EXPECT_EQ(pos.StoredColumn(), 2);
  EXPECT_FALSE(pos.Sticky());

  EditPos far(store, 3, 0);
  far.MoveLines(-10);
  EXPECT_EQ(far.GetLine(), 0);
  far.MoveLines(10);
  EXPECT_EQ(far.GetLine(), 3);
}

// A copy takes the effective column 5 rather than the stored 7, and the copy is not sticky.
// Comparisons also use the effective column, ordering by line and then by column.
TEST(EditPos, AssignmentAndComparisonUseTheEffectiveColumn) {
  const LineStore store = StoreOf({"abcdefgh", "abcde"});
  EditPos sticky(store, 0, 7);
  sticky.MoveLines(1);
  EditPos copy(store);
  copy = sticky;
  EXPECT_FALSE(copy.Sticky());
  EXPECT_EQ(copy.StoredColumn(), 5);

  const EditPos plain(store, 1, 5);
  EXPECT_TRUE(sticky == plain);
  EXPECT_FALSE(sticky != plain);
  EXPECT_FALSE(sticky > plain);
  EXPECT_TRUE(plain > EditPos(store, 1, 4));
  EXPECT_TRUE(plain > EditPos(store, 0, 7));
  EXPECT_FALSE(EditPos(store, 0, 7) > plain);
}

TEST(EditPos, LineAndTextEnds) {
  const LineStore store = StoreOf({"abc", "de", "fgh"});
  EditPos pos(store, 1, 1);
  pos.ToLineEnd();
  EXPECT_EQ(pos.GetColumn(), 2);
  pos.ToLineStart();
  EXPECT_EQ(pos.GetLine(), 1);
  EXPECT_EQ(pos.GetColumn(), 0);
  // With true, ToLineEnd and ToLineStart go to the end and start of the whole text instead of the
  // current line.
  pos.ToLineEnd(true);
  EXPECT_EQ(pos.GetLine(), 2);
  EXPECT_EQ(pos.GetColumn(), 3);
  EXPECT_TRUE(pos.AtTextEnd());
  pos.ToLineStart(true);
  EXPECT_TRUE(pos.AtTextStart());
}

TEST(EditPos, DelimiterSet) {
  const std::string delimiters = GetDelimiters();
  EXPECT_EQ(delimiters.size(), 25u);
  for (char c : std::string("\"\\\t +-=/~!(){}[]<>'?.,;:")) EXPECT_TRUE(IsDelimiter(delimiters, c)) << c;
  for (char c : std::string("aZ09_\x80\xff")) EXPECT_FALSE(IsDelimiter(delimiters, c)) << c;
}

struct WordCase {
  std::vector<std::string> lines;
  int line, column;
  bool moved;
  int wantLine, wantColumn;
};

template <std::size_t N>
void RunWordCases(const WordCase (&cases)[N], bool next) {
  for (const WordCase& c : cases) {
    const LineStore store = StoreOf(c.lines);
    EditPos pos(store, c.line, c.column);
    // A word move returns whether it found a word. The position is still checked in every case,
    // because a move reporting false can still move, for example to the line end.
    const bool moved = next ? pos.NextWord(GetDelimiters()) : pos.PrevWord(GetDelimiters());
    EXPECT_EQ(moved, c.moved) << c.lines[0] << " from " << c.column;
    EXPECT_EQ(pos.GetLine(), c.wantLine) << c.lines[0] << " from " << c.column;
    EXPECT_EQ(pos.GetColumn(), c.wantColumn) << c.lines[0] << " from " << c.column;
  }
}

// NextWord goes to the start of the next word, skipping delimiters such as ", (". When there is
// none, it stops at the line end and returns false. From the end of "ab" it crosses the line break
// and lands on "ef" at (1,3).
TEST(EditPos, NextWord) {
  const WordCase cases[] = {
      {{"ab cd"}, 0, 0, true, 0, 3},
      {{"ab cd"}, 0, 3, false, 0, 5},
      {{"ab", "cd ef"}, 0, 2, true, 1, 3},
      {{"a, (b)"}, 0, 0, true, 0, 4},
      {{"ab  "}, 0, 0, false, 0, 4},
  };
  RunWordCases(cases, true);
}

// PrevWord goes to the start of the current or previous word, crossing line breaks. From (1,0)
// below a line of spaces, it reaches (0,0) but returns false because it found no word.
TEST(EditPos, PrevWord) {
  const WordCase cases[] = {
      {{"ab  cd"}, 0, 5, true, 0, 4},
      {{"ab  cd"}, 0, 4, true, 0, 0},
      {{"ab  cd"}, 0, 0, false, 0, 0},
      {{"ab", "  cd"}, 1, 2, true, 0, 0},
      {{"  ", "x"}, 1, 0, false, 0, 0},
      {{"hello world"}, 0, 6, true, 0, 0},
  };
  RunWordCases(cases, false);
}

// ToWordEnd stops at the first delimiter or at the line end. On a line of spaces it runs to column
// 3.
TEST(EditPos, ToWordEnd) {
  for (const std::string& line : {std::string("foo(bar)"), std::string("foo")}) {
    const LineStore store = StoreOf({line});
    EditPos pos(store);
    pos.ToWordEnd(GetDelimiters());
    EXPECT_EQ(pos.GetColumn(), 3) << line;
  }
  const LineStore spaces = StoreOf({"   "});
  EditPos pos(spaces);
  pos.ToWordEnd(GetDelimiters());
  EXPECT_EQ(pos.GetColumn(), 3);
}

struct FindCase {
  std::vector<std::string> lines;
  int line, column;
  bool matchCase, wholeWord;
  std::string pattern;
  bool found;
  int wantLine, wantColumn;
};

template <std::size_t N>
void RunFindCases(const FindCase (&cases)[N], bool forward) {
  for (const FindCase& c : cases) {
    const LineStore store = StoreOf(c.lines);
    EditPos pos(store, c.line, c.column);
    // A successful search leaves the position at the start of the match. A failed one leaves it
    // where it was.
    const bool found = forward ? pos.FindForward(c.matchCase, c.wholeWord, GetDelimiters(), c.pattern)
                               : pos.FindBackward(c.matchCase, c.wholeWord, GetDelimiters(), c.pattern);
    EXPECT_EQ(found, c.found) << c.pattern << " in " << c.lines[0];
    EXPECT_EQ(pos.GetLine(), c.wantLine) << c.pattern << " in " << c.lines[0];
    EXPECT_EQ(pos.GetColumn(), c.wantColumn) << c.pattern << " in " << c.lines[0];
  }
}

// A forward search counts a match that starts at the position itself, so "aa" searched from 1 in
// "aaaa" is found at 1. A match that starts before the position is passed over. The whole-word
// option rejects "cat" inside "concat" but finds it in "a cat.". An empty pattern finds nothing.
TEST(EditPos, FindForward) {
  const FindCase cases[] = {
      {{"abab"}, 0, 1, true, false, "ab", true, 0, 2},
      {{"abab", "x", "zab"}, 0, 3, true, false, "ab", true, 2, 1},
      {{"xab ab"}, 0, 0, true, true, "ab", true, 0, 4},
      {{"ab"}, 0, 0, false, false, "AB", true, 0, 0},
      {{"ab"}, 0, 0, true, false, "AB", false, 0, 0},
      {{"concat"}, 0, 0, true, true, "cat", false, 0, 0},
      {{"a cat."}, 0, 0, true, true, "cat", true, 0, 2},
      {{"abc"}, 0, 0, true, false, "", false, 0, 0},
      {{"aaaa"}, 0, 1, true, false, "aa", true, 0, 1},
      {{"\xc4x\xe4"}, 0, 0, false, false, "\xe4", true, 0, 2},
  };
  RunFindCases(cases, true);
}

// A backward search needs the match to start before the position. From column 2, "abab" finds the
// match at 0, not the one at 2, while the match at 2 is found from column 3.
TEST(EditPos, FindBackward) {
  const FindCase cases[] = {
      {{"abab"}, 0, 3, true, false, "ab", true, 0, 2},
      {{"abab"}, 0, 2, true, false, "ab", true, 0, 0},
      {{"ab", "x", "cd"}, 2, 1, true, false, "ab", true, 0, 0},
      {{"ab ab", "x"}, 1, 0, true, false, "AB", false, 1, 0},
      {{"ab ab", "x"}, 1, 0, false, false, "AB", true, 0, 3},
      {{"ab xab"}, 0, 6, true, true, "ab", true, 0, 0},
      {{"ab"}, 0, 2, true, false, "", false, 0, 2},
  };
  RunFindCases(cases, false);
}

// IsWholeWord takes a line, a column, a length and the delimiter set. The span must be bounded by
// a delimiter or a line end on both sides, so "cats" and "xcat" fail.
TEST(EditPos, IsWholeWord) {
  const LineStore store = StoreOf({"cat", "a cat.", "cats", "xcat"});
  const EditPos pos(store);
  const std::string delimiters = GetDelimiters();
  EXPECT_TRUE(pos.IsWholeWord(0, 0, 3, delimiters));
  EXPECT_TRUE(pos.IsWholeWord(1, 2, 3, delimiters));
  EXPECT_FALSE(pos.IsWholeWord(2, 0, 3, delimiters));
  EXPECT_FALSE(pos.IsWholeWord(3, 1, 3, delimiters));
}

}  // namespace
}  // namespace editor
