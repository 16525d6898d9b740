/*
 * Works out from the line-breaker settings where a vector's printed lines start, and builds the
 * printed text of a vector with kVectorLineBreak after each position that ends a line, keeping
 * each position's offset so one character can be changed in place.
 */
#include "engine/files/line_breaker.h"

#include "engine/settings.h"

namespace engine {

LineBreaker::LineBreaker()
    : lineWidth_(engineSettings.lineWidth),
      lineStarts_{engineSettings.line2Start, engineSettings.line3Start, engineSettings.line4Start,
                  engineSettings.line5Start} {}

bool LineBreaker::lineStartsAt(std::int64_t p) const {
  const std::int64_t line2Start = lineStarts_[0];
  // With lineWidth 10 and line2Start 5, lines start at 5, 15, 25 and so on, and no position below
  // 5 starts one. When lineWidth is not positive, only the four listed starts count.
  if (lineWidth_ > 0) return p == line2Start || (p > line2Start && (p - line2Start) % lineWidth_ == 0);
  for (std::int64_t start : lineStarts_) {
    if (p == start) return true;
  }
  return false;
}

PrintedVector::PrintedVector(std::string_view vector, const LineBreaker& breaker) {
  text_.reserve(vector.size() + vector.size() / 8 + 8);
  offsets_.reserve(vector.size());
  for (std::size_t i = 0; i < vector.size(); ++i) {
    offsets_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.push_back(vector[i]);
    if (breaker.BreakAfter(static_cast<std::int64_t>(i))) text_.append(kVectorLineBreak);
  }
}

std::string_view PrintedVector::echoText() const {
  if (offsets_.empty()) return {};
  // Stops just after the last position's character, so a break that was appended after it is left
  // out.
  return std::string_view(text_).substr(0, offsets_.back() + 1);
}

}  // namespace engine
