#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "editor/model/line_store.h"

namespace editor {

// The pixel width of every line and the widest of them, kept up to date from the changed lines only, so
// the horizontal scroll range follows the longest line without measuring the whole text per keystroke.
// A long line also keeps the x of a column every few thousand characters: the x of any column, the
// columns in view and the width after an edit inside the line then cost a few thousand characters
// measured, however long the line is.
class LineWidths {
 public:
  // How the window lays out a line: where text laid out from x ends (tab stops counted from the line's left
  // edge, x 0), and whether text moved right by a shift has every tab in it move by the same shift.
  struct Layout {
    std::function<int(int x, std::string_view text)> advance;
    std::function<bool(int shift)> tabsFollowShift;
  };

  // The part of a line that an edit inside it left as it was: its first firstColumn characters and its last
  // unchangedTail ones. {0, 0} says only that the line changed.
  struct LineEdit {
    int firstColumn = 0;
    int unchangedTail = 0;
  };

  LineWidths();
  ~LineWidths();
  LineWidths(LineWidths&&) noexcept;
  LineWidths& operator=(LineWidths&&) noexcept;

  // Measures every line.
  void Reset(const LineStore& lines, const Layout& layout);
  // The lines first to last (as they are now) replaced the lines first to last - (count now - count before);
  // every line after them only moved. A change inside the one line first (the same count, last == first)
  // may say which part of it stayed. Falls back to Reset when the range cannot be right.
  void Update(const LineStore& lines, int first, int last, const Layout& layout, LineEdit edit);

  int Widest() const { return counts_.empty() ? 0 : counts_.rbegin()->first; }
  int Count() const { return static_cast<int>(widths_.size()); }
  int Width(int line) const { return widths_[static_cast<std::size_t>(line)]; }

  // A column at or before `column` of the line and its x: where measuring the column's x may start.
  struct Mark {
    int column = 0;
    int x = 0;
  };
  Mark MarkAtOrBefore(int line, int column) const;
  // The last such column whose x lies at or left of x.
  Mark MarkLeftOf(int line, int x) const;
  // The columns of a line that can show between the x left and right: from a column at or left of left
  // (with its x) to one from which on every character starts right of right.
  struct Span {
    int firstColumn = 0;
    int firstX = 0;
    int endColumn = 0;
  };
  Span SpanBetween(const LineStore& lines, int line, int left, int right) const;
  // The x of a column of the line (the width of the characters before it).
  int ColumnX(const LineStore& lines, int line, int column, const Layout& layout) const;

 private:
  class LongLine;

  void Add(int width) { ++counts_[width]; }
  void Remove(int width);
  // The index of a long line; none for a short line or one out of range.
  const LongLine* IndexOf(int line) const;
  // Measures the line anew (indexing it when it is long) and returns its width.
  int Measure(const LineStore& lines, int line, const Layout& layout);

  std::vector<int> widths_;
  std::vector<std::unique_ptr<LongLine>> longLines_;  // none for a short line
  std::map<int, int> counts_;                          // width -> number of lines that wide
};

}  // namespace editor
