#include "editor/window/line_widths.h"

#include <algorithm>

namespace editor {

void LineWidths::Reset(const LineStore& lines, const Measure& measure) {
  widths_.resize(static_cast<std::size_t>(lines.Count()));
  counts_.clear();
  for (int i = 0; i < lines.Count(); ++i) {
    widths_[static_cast<std::size_t>(i)] = measure(lines[i]);
    Add(widths_[static_cast<std::size_t>(i)]);
  }
}

void LineWidths::Remove(int width) {
  auto it = counts_.find(width);
  if (it != counts_.end() && --it->second == 0) counts_.erase(it);
}

void LineWidths::Update(const LineStore& lines, int first, int last, const Measure& measure) {
  const int delta = lines.Count() - Count();
  last = std::min(last, lines.LastLine());
  const int oldLast = last - delta;
  if (first < 0 || first > last + 1 || oldLast < first - 1 || oldLast >= Count()) {
    Reset(lines, measure);
    return;
  }
  const auto begin = widths_.begin() + first;
  if (delta == 0) {
    // Same lines, new contents: measured in place.
    for (int i = first; i <= last; ++i) {
      int& width = widths_[static_cast<std::size_t>(i)];
      Remove(width);
      width = measure(lines[i]);
      Add(width);
    }
    return;
  }
  std::for_each(begin, widths_.begin() + (oldLast + 1), [this](int width) { Remove(width); });
  std::vector<int> changed;
  changed.reserve(static_cast<std::size_t>(last - first + 1));
  for (int i = first; i <= last; ++i) {
    changed.push_back(measure(lines[i]));
    Add(changed.back());
  }
  // One move of the widths after the range, as the line store moves its lines.
  widths_.erase(begin, widths_.begin() + (oldLast + 1));
  widths_.insert(widths_.begin() + first, changed.begin(), changed.end());
}

}  // namespace editor
