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
class LineWidths::LongLine {
 public:
  // Measures the whole line; returns its width.
  int Build(std::string_view line, const Layout& layout) {
    stretches_.assign(1, Stretch{});
    length_ = static_cast<int>(line.size());
    width_ = MeasureTo(line, length_, layout);
    return width_;
  }

  // The line after an edit that kept its first edit.firstColumn and last edit.unchangedTail characters;
  // returns its width. The stretches up to the edit keep their x, the edited part is measured, and the
  // stretches of the unchanged tail move by the shift the edit gave them, measured again only where a tab
  // in them would land elsewhere.
  int Edit(std::string_view line, LineEdit edit, const Layout& layout) {
    const int newLength = static_cast<int>(line.size());
    const int shortest = std::min(length_, newLength);
    const int first = std::clamp(edit.firstColumn, 0, shortest);
    const int tailLength = std::clamp(edit.unchangedTail, 0, shortest - first);
    const int delta = newLength - length_;
    const auto byColumn = [](const Stretch& s, int column) { return s.column < column; };
    const auto keptEnd = FirstAfterColumn(first);
    const auto tailBegin =
        std::max(keptEnd, std::lower_bound(stretches_.cbegin(), stretches_.cend(), length_ - tailLength, byColumn));
    const std::vector<Stretch> tail(tailBegin, stretches_.cend());
    stretches_.erase(keptEnd, stretches_.cend());
    length_ = newLength;

    const int x = MeasureTo(line, tail.empty() ? newLength : tail.front().column + delta, layout);
    int shift = x - (tail.empty() ? width_ : tail.front().x);
    // The next stretch's x, or the line's width, moved from `old` behind the last stretch placed.
    const auto moved = [&](int column, int old) {
      const Stretch& previous = stretches_.back();
      if (previous.tab && !layout.tabsFollowShift(shift)) {
        const auto start = static_cast<std::size_t>(previous.column);
        shift = layout.advance(previous.x, line.substr(start, static_cast<std::size_t>(column) - start)) - old;
      }
      return old + shift;
    };
    for (std::size_t i = 0; i < tail.size(); ++i) {
      Stretch s = tail[i];
      s.column += delta;
      if (i > 0) s.x = moved(s.column, s.x);
      else s.x = x;
      // A stretch left empty by the edit gives way to the one that starts where it did.
      if (stretches_.back().column == s.column) stretches_.pop_back();
      stretches_.push_back(s);
    }
    width_ = tail.empty() ? x : moved(newLength, width_);
    return width_;
  }

  Mark AtOrBefore(int column) const { return StartBefore(FirstAfterColumn(column)); }

  // The start of the first stretch that starts right of x, or the line's end.
  int EndRightOf(int x) const {
    const auto after = FirstRightOf(x);
    return after == stretches_.end() ? length_ : after->column;
  }

  Mark LeftOf(int x) const { return StartBefore(FirstRightOf(x)); }

 private:
  struct Stretch {
    int column = 0;
    int x = 0;
    bool tab = false;  // a tab stands between this stretch's start and the next one's
  };
  using Stretches = std::vector<Stretch>;

  Stretches::const_iterator FirstAfterColumn(int column) const {
    return std::upper_bound(stretches_.begin(), stretches_.end(), column,
                            [](int c, const Stretch& s) { return c < s.column; });
  }
  Stretches::const_iterator FirstRightOf(int x) const {
    return std::upper_bound(stretches_.begin(), stretches_.end(), x,
                            [](int value, const Stretch& s) { return value < s.x; });
  }
  // The start of the stretch before `after` (the first stretch when none is).
  Mark StartBefore(Stretches::const_iterator after) const {
    const Stretch& s = after == stretches_.begin() ? stretches_.front() : *(after - 1);
    return {s.column, s.x};
  }

  // Measures from the last stretch's start to column `end`, placing a stretch every kStretch characters;
  // returns the x at `end`.
  int MeasureTo(std::string_view line, int end, const Layout& layout) {
    int column = stretches_.back().column;
    int x = stretches_.back().x;
    stretches_.pop_back();
    do {
      const int stop = std::min(end, column + kStretch);
      const std::string_view text = line.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(stop - column));
      stretches_.push_back({column, x, text.find('\t') != std::string_view::npos});
      x = layout.advance(x, text);
      column = stop;
    } while (column < end);
    return x;
  }

  Stretches stretches_{Stretch{}};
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
  return index->Build(lines[line], layout);
}

void LineWidths::Reset(const LineStore& lines, const Layout& layout) {
  const auto count = static_cast<std::size_t>(lines.Count());
  widths_.assign(count, 0);
  longLines_.clear();
  longLines_.resize(count);
  counts_.clear();
  for (int i = 0; i < lines.Count(); ++i) {
    widths_[static_cast<std::size_t>(i)] = Measure(lines, i, layout);
    Add(widths_[static_cast<std::size_t>(i)]);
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
      width = first == last && index ? index->Edit(lines[i], edit, layout) : Measure(lines, i, layout);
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
  const std::string_view text = lines[line];
  const auto start = std::min(static_cast<std::size_t>(mark.column), text.size());
  const auto end = std::clamp(static_cast<std::size_t>(std::max(column, 0)), start, text.size());
  return layout.advance(mark.x, text.substr(start, end - start));
}

}  // namespace editor
