#include "editor/window/line_widths.h"

#include <algorithm>
#include <iterator>

namespace editor {
namespace {

// Lines at least this long keep the x of a column about every kStretch characters.
constexpr int kLongLine = 4096;
constexpr int kStretch = 1024;

}  // namespace

// The x at the start of every stretch of a long line; x never decreases from one stretch to the next.
// An edit moves the columns (and mostly the x) of every stretch after it by the same amount, so that move is
// kept as one offset of the stretches from some index on and carried out only as far as the next edit
// needs: typing in one place costs the stretches around it, however long the line.
class LineWidths::LongLine {
 public:
  // Measures the whole line; returns its width.
  int Build(const LineStore& lines, int line, const Layout& layout) {
    stretches_.clear();
    length_ = lines.Length(line);
    width_ = Measure(lines, line, Stretch{}, length_, layout, stretches_);
    offsetFrom_ = stretches_.size();
    offset_ = {};
    return width_;
  }

  // The line after an edit that kept its first edit.firstColumn and last edit.unchangedTail characters;
  // returns its width. The stretches up to the edit keep their x, the edited part is measured, and the
  // stretches of the unchanged tail move by the shift the edit gave them, measured again only where a tab
  // in them would land elsewhere.
  int Edit(const LineStore& lines, int line, LineEdit edit, const Layout& layout) {
    const int newLength = lines.Length(line);
    const int shortest = std::min(length_, newLength);
    const int first = std::clamp(edit.firstColumn, 0, shortest);
    const int tailLength = std::clamp(edit.unchangedTail, 0, shortest - first);
    const int delta = newLength - length_;
    // Kept: up to the stretch that holds the first changed column; the tail: the stretches of the
    // unchanged characters after the edit.
    const std::size_t edited = FirstAfterColumn(first) - 1;
    const std::size_t tail = std::max(edited + 1, FirstColumnAtOrAfter(length_ - tailLength));
    MoveOffsetTo(tail);
    const bool hasTail = tail < stretches_.size();
    const Stretch oldFront = hasTail ? At(tail) : Stretch{};

    std::vector<Stretch> measured;
    const int x = Measure(lines, line, At(edited), hasTail ? oldFront.column + delta : newLength, layout, measured);
    // A stretch left empty by the edit gives way to the one that starts where it did.
    if (hasTail && measured.back().column == oldFront.column + delta) measured.pop_back();
    const auto begin = stretches_.begin() + static_cast<std::ptrdiff_t>(edited);
    const std::size_t replaced = tail - edited;
    if (measured.size() == replaced) {
      std::copy(measured.begin(), measured.end(), begin);
    } else {
      stretches_.erase(begin, begin + static_cast<std::ptrdiff_t>(replaced));
      stretches_.insert(stretches_.begin() + static_cast<std::ptrdiff_t>(edited), measured.begin(), measured.end());
    }
    length_ = newLength;
    offsetFrom_ = edited + measured.size();
    if (!hasTail) return width_ = x;

    // The tail's first stretch starts where the measuring ended; each later one moves by the shift, which
    // a tab in the stretch before it may change while it is one that tabs do not follow.
    int shift = x - oldFront.x;
    Place(offsetFrom_, {oldFront.column + delta, x, oldFront.tab});
    // The shift holds for the rest once tabs follow it, or when no tab is left to change it.
    bool follows = layout.tabsFollowShift(shift);
    for (std::size_t i = offsetFrom_; i < stretches_.size() && !follows; i = offsetFrom_) {
      const Stretch& previous = stretches_[i - 1];
      if (!previous.tab) {
        // Up to the next stretch with a tab, each one moves as the one before it.
        const std::size_t tab = FirstTabFrom(i);
        if (tab == stretches_.size()) break;
        MoveThrough(i, tab, {delta, shift});
        continue;
      }
      Stretch next = At(i);
      next.column += delta;
      shift = layout.advance(previous.x, lines.Part(line, previous.column, next.column - previous.column)) - next.x;
      follows = layout.tabsFollowShift(shift);
      next.x += shift;
      Place(i, next);
    }
    offset_.column += delta;
    offset_.x += shift;
    // The line's end moves as the last stretch does, unless that one was placed anew above with a tab in it.
    const Stretch last = At(stretches_.size() - 1);
    const bool remeasure = offsetFrom_ == stretches_.size() && last.tab && !follows;
    width_ = remeasure ? layout.advance(last.x, lines.Part(line, last.column, newLength - last.column))
                       : width_ + shift;
    return width_;
  }

  Mark AtOrBefore(int column) const { return StartBefore(FirstAfterColumn(column)); }

  // The start of the first stretch that starts right of x, or the line's end.
  int EndRightOf(int x) const {
    const std::size_t after = FirstRightOf(x);
    return after == stretches_.size() ? length_ : At(after).column;
  }

  Mark LeftOf(int x) const { return StartBefore(FirstRightOf(x)); }

 private:
  struct Stretch {
    int column = 0;
    int x = 0;
    bool tab = false;  // a tab stands between this stretch's start and the next one's
  };
  struct Offset {
    int column = 0;
    int x = 0;
  };

  // Stretch i as it stands now.
  Stretch At(std::size_t i) const {
    Stretch s = stretches_[i];
    if (i >= offsetFrom_) {
      s.column += offset_.column;
      s.x += offset_.x;
    }
    return s;
  }
  // Makes stretch i (the first the offset covers) hold s, and the offset start after it.
  void Place(std::size_t i, Stretch s) {
    stretches_[i] = s;
    offsetFrom_ = i + 1;
  }
  // Moves stretches `first` to `last` (the first ones the offset covers) by `move` as well, and makes the
  // offset start after them.
  void MoveThrough(std::size_t first, std::size_t last, Offset move) {
    for (std::size_t i = first; i <= last; ++i) {
      stretches_[i].column += offset_.column + move.column;
      stretches_[i].x += offset_.x + move.x;
    }
    offsetFrom_ = last + 1;
  }
  // Makes the offset cover the stretches from index `from` on, carrying it out on those it leaves or
  // taking it back from those it comes to.
  void MoveOffsetTo(std::size_t from) {
    for (; offsetFrom_ < from && offsetFrom_ < stretches_.size(); ++offsetFrom_) {
      stretches_[offsetFrom_].column += offset_.column;
      stretches_[offsetFrom_].x += offset_.x;
    }
    for (; offsetFrom_ > from; --offsetFrom_) {
      stretches_[offsetFrom_ - 1].column -= offset_.column;
      stretches_[offsetFrom_ - 1].x -= offset_.x;
    }
  }
  // The first index from i on whose stretch holds a tab, or the count.
  std::size_t FirstTabFrom(std::size_t i) const {
    const auto found = std::find_if(stretches_.begin() + static_cast<std::ptrdiff_t>(i), stretches_.end(),
                                    [](const Stretch& s) { return s.tab; });
    return static_cast<std::size_t>(found - stretches_.begin());
  }

  // The first index whose stretch makes `after` true (false for all before it), or the count.
  template <class After>
  std::size_t FirstWhere(After&& after) const {
    std::size_t low = 0;
    std::size_t high = stretches_.size();
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (after(At(middle))) high = middle;
      else low = middle + 1;
    }
    return low;
  }
  std::size_t FirstAfterColumn(int column) const {
    return FirstWhere([column](const Stretch& s) { return s.column > column; });
  }
  std::size_t FirstColumnAtOrAfter(int column) const {
    return FirstWhere([column](const Stretch& s) { return s.column >= column; });
  }
  std::size_t FirstRightOf(int x) const {
    return FirstWhere([x](const Stretch& s) { return s.x > x; });
  }
  // The start of the stretch before index `after` (the first stretch when none is).
  Mark StartBefore(std::size_t after) const {
    const Stretch s = At(after == 0 ? 0 : after - 1);
    return {s.column, s.x};
  }

  // Measures from the start of `from` to column `end`, appending a stretch every kStretch characters
  // (at least one) to out; returns the x at `end`.
  static int Measure(const LineStore& lines, int line, Stretch from, int end, const Layout& layout,
                     std::vector<Stretch>& out) {
    int column = from.column;
    int x = from.x;
    do {
      const int stop = std::min(end, column + kStretch);
      const std::string_view text = lines.Part(line, column, stop - column);
      out.push_back({column, x, text.find('\t') != std::string_view::npos});
      x = layout.advance(x, text);
      column = stop;
    } while (column < end);
    return x;
  }

  std::vector<Stretch> stretches_;
  std::size_t offsetFrom_ = 0;  // the stretches from this index on are offset_ further
  Offset offset_;
  int length_ = 0;
  int width_ = 0;
};

LineWidths::LineWidths() = default;
LineWidths::~LineWidths() = default;
LineWidths::LineWidths(LineWidths&&) noexcept = default;
LineWidths& LineWidths::operator=(LineWidths&&) noexcept = default;

int LineWidths::Measure(const LineStore& lines, int line, const Layout& layout) {
  std::unique_ptr<LongLine>& index = longLines_[static_cast<std::size_t>(line)];
  if (lines.Length(line) < kLongLine) {
    index.reset();
    return layout.advance(0, lines[line]);
  }
  if (!index) index = std::make_unique<LongLine>();
  return index->Build(lines, line, layout);
}

void LineWidths::Reset(const LineStore& lines, const Layout& layout) {
  const auto count = static_cast<std::size_t>(lines.Count());
  widths_.clear();
  longLines_.clear();
  counts_.clear();
  // The room is filled line by line as the lines are measured: the tables of millions of lines are not
  // written in one go before the first line is measured.
  widths_.reserve(count);
  longLines_.reserve(count);
  for (int i = 0; i < lines.Count(); ++i) {
    longLines_.emplace_back();
    widths_.push_back(Measure(lines, i, layout));
    Add(widths_.back());
  }
}

void LineWidths::Remove(int width) {
  auto it = counts_.find(width);
  if (it != counts_.end() && --it->second == 0) counts_.erase(it);
}

void LineWidths::Update(const LineStore& lines, int first, int last, const Layout& layout, LineEdit edit) {
  const int delta = lines.Count() - Count();
  last = std::min(last, lines.LastLine());
  const int oldLast = last - delta;
  if (first < 0 || first > last + 1 || oldLast < first - 1 || oldLast >= Count()) {
    Reset(lines, layout);
    return;
  }
  if (delta == 0) {
    // Same lines, new contents: measured in place; an edit inside one indexed line measures its edited part.
    for (int i = first; i <= last; ++i) {
      int& width = widths_[static_cast<std::size_t>(i)];
      Remove(width);
      const std::unique_ptr<LongLine>& index = longLines_[static_cast<std::size_t>(i)];
      width = first == last && index ? index->Edit(lines, i, edit, layout) : Measure(lines, i, layout);
      Add(width);
    }
    return;
  }
  const auto begin = static_cast<std::ptrdiff_t>(first);
  const auto oldEnd = static_cast<std::ptrdiff_t>(oldLast + 1);
  std::for_each(widths_.begin() + begin, widths_.begin() + oldEnd, [this](int width) { Remove(width); });
  // One move of the entries after the range, as the line store moves its lines.
  widths_.erase(widths_.begin() + begin, widths_.begin() + oldEnd);
  longLines_.erase(longLines_.begin() + begin, longLines_.begin() + oldEnd);
  const auto added = static_cast<std::size_t>(last - first + 1);
  widths_.insert(widths_.begin() + begin, added, 0);
  std::vector<std::unique_ptr<LongLine>> unmeasured(added);
  longLines_.insert(longLines_.begin() + begin, std::make_move_iterator(unmeasured.begin()),
                    std::make_move_iterator(unmeasured.end()));
  for (int i = first; i <= last; ++i) {
    widths_[static_cast<std::size_t>(i)] = Measure(lines, i, layout);
    Add(widths_[static_cast<std::size_t>(i)]);
  }
}

const LineWidths::LongLine* LineWidths::IndexOf(int line) const {
  return line >= 0 && line < Count() ? longLines_[static_cast<std::size_t>(line)].get() : nullptr;
}

LineWidths::Mark LineWidths::MarkAtOrBefore(int line, int column) const {
  const LongLine* index = IndexOf(line);
  return index != nullptr ? index->AtOrBefore(column) : Mark{};
}

LineWidths::Mark LineWidths::MarkLeftOf(int line, int x) const {
  const LongLine* index = IndexOf(line);
  return index != nullptr ? index->LeftOf(x) : Mark{};
}

LineWidths::Span LineWidths::SpanBetween(const LineStore& lines, int line, int left, int right) const {
  const LongLine* index = IndexOf(line);
  if (index == nullptr) return {0, 0, lines.Length(line)};
  const Mark first = index->LeftOf(left);
  return {first.column, first.x, std::min(index->EndRightOf(right), lines.Length(line))};
}

int LineWidths::ColumnX(const LineStore& lines, int line, int column, const Layout& layout) const {
  const Mark mark = MarkAtOrBefore(line, column);
  const int length = lines.Length(line);
  const int start = std::min(mark.column, length);
  const int end = std::clamp(column, start, length);
  return layout.advance(mark.x, lines.Part(line, start, end - start));
}

}  // namespace editor
