#include "editor/window/line_widths.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using editor::LineStore;
using editor::LineWidths;

// A layout of its own: characters 5 to 8 pixels wide, a tab stop every 32 pixels.
constexpr int kTab = 32;
int Advance(int x, std::string_view text) {
  for (char c : text) x = c == '\t' ? (x / kTab + 1) * kTab : x + 5 + static_cast<unsigned char>(c) % 4;
  return x;
}
const LineWidths::Layout kLayout{Advance, [](int shift) { return shift % kTab == 0; }};

// A long line: its length, a tab every so many characters (0: none but those the edits bring), and one at
// its end or not.
struct LongLineCase {
  int length;
  int tabEvery;
  bool tabAtEnd;
};

// Line 0 is long and edited at random places (now and then next to the edit before, as typing goes), line 1
// stays short; after every edit the figures must be those of measuring the line from its start.
void EditInsideALongLine(const LongLineCase& shape) {
  std::mt19937 random(7);
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string pieces[] = {"a", "bc", "\t", "x\ty", "defgh", "\t\t", std::string(3000, 'w')};
  LineStore lines;
  std::string text;
  for (int i = 0; i < shape.length; ++i) {
    text += shape.tabEvery > 0 && i % shape.tabEvery == 0 ? '\t' : static_cast<char>('a' + i % 26);
  }
  if (shape.tabAtEnd) text += '\t';
  lines.InsertChars(0, 0, text);
  lines.InsertLines(1, {"short"});
  LineWidths widths;
  widths.Reset(lines, kLayout);
  int column = 0;
  for (int step = 0; step < 400; ++step) {
    const int length = lines.Length(0);
    column = below(3) == 0 ? std::min(column + below(3), length) : below(length + 1);
    LineWidths::LineEdit edit{column, 0};
    if (below(2) == 0 && column < length) {
      lines.EraseChars(0, column, 1 + below(std::min(length - column, 2000)));
      edit.unchangedTail = lines.Length(0) - column;
    } else {
      const std::string& piece = pieces[below(7)];
      lines.InsertChars(0, column, piece);
      edit.unchangedTail = lines.Length(0) - column - static_cast<int>(piece.size());
    }
    // Now and then the edit tells only that the line changed.
    if (step % 17 == 0) edit = {};
    widths.Update(lines, 0, 0, kLayout, edit);

    const std::string line(lines[0]);
    ASSERT_EQ(widths.Width(0), Advance(0, line)) << "step " << step;
    EXPECT_EQ(widths.Widest(), std::max(Advance(0, line), Advance(0, "short")));
    for (int probe = 0; probe < 5; ++probe) {
      const int c = below(lines.Length(0) + 1);
      ASSERT_EQ(widths.ColumnX(lines, 0, c, kLayout), Advance(0, line.substr(0, c))) << "step " << step;
    }
    const int left = below(widths.Width(0) + 1);
    const int right = left + 400;
    const LineWidths::Span span = widths.SpanBetween(lines, 0, left, right);
    ASSERT_LE(span.firstColumn, span.endColumn);
    EXPECT_EQ(span.firstX, Advance(0, line.substr(0, span.firstColumn)));
    EXPECT_LE(span.firstX, left);
    if (span.endColumn < lines.Length(0)) {
      EXPECT_GT(Advance(0, line.substr(0, span.endColumn)), right);
    }
  }
}

// Long lines of few and of many stretches, with tabs all over, with none, and with one at the end only.
TEST(LineWidths, EditsInsideALongLineKeepItsWidthColumnsAndSpansExact) {
  for (const LongLineCase shape : {LongLineCase{6000, 7, false}, LongLineCase{60000, 7, false},
                                   LongLineCase{60000, 0, false}, LongLineCase{60000, 0, true}}) {
    SCOPED_TRACE(testing::Message() << shape.length << " characters, a tab every " << shape.tabEvery);
    EditInsideALongLine(shape);
  }
}

TEST(LineWidths, ReplacedLinesAreMeasuredAndTheRestMovesWithTheirWidths) {
  LineStore lines;
  lines.InsertLines(1, {std::string(5000, 'm'), "ab"});
  LineWidths widths;
  widths.Reset(lines, kLayout);
  const int longWidth = widths.Width(1);
  // A break in the middle of the long line: line 1 becomes two lines.
  lines.SplitLine(1, 2500);
  widths.Update(lines, 1, 2, kLayout, {});
  ASSERT_EQ(widths.Count(), 4);
  EXPECT_EQ(widths.Width(1) + widths.Width(2), longWidth);
  EXPECT_EQ(widths.Width(3), Advance(0, "ab"));
  EXPECT_EQ(widths.ColumnX(lines, 2, 2000, kLayout), Advance(0, std::string(2000, 'm')));
  lines.JoinWithNext(1);
  widths.Update(lines, 1, 1, kLayout, {});
  EXPECT_EQ(widths.Widest(), longWidth);
}

}  // namespace
