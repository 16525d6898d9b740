#pragma once

#include <functional>
#include <map>
#include <vector>

#include "editor/model/line_store.h"

namespace editor {

// The pixel width of every line and the widest of them, kept up to date from the changed lines only, so
// the horizontal scroll range follows the longest line without measuring the whole text per keystroke.
class LineWidths {
 public:
  using Measure = std::function<int(const std::string& line)>;

  // Measures every line.
  void Reset(const LineStore& lines, const Measure& measure);
  // The lines first to last (as they are now) replaced the lines first to last - (count now - count before);
  // every line after them only moved. Falls back to Reset when the range cannot be right.
  void Update(const LineStore& lines, int first, int last, const Measure& measure);

  int Widest() const { return counts_.empty() ? 0 : counts_.rbegin()->first; }
  int Count() const { return static_cast<int>(widths_.size()); }

 private:
  void Add(int width) { ++counts_[width]; }
  void Remove(int width);

  std::vector<int> widths_;
  std::map<int, int> counts_;  // width -> number of lines that wide
};

}  // namespace editor
