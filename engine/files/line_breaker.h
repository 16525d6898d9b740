#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the output file breaks a vector into lines, from the line-breaker
// settings (lineWidth, line2Start ... line5Start). All arithmetic is 64-bit,
// so extreme dialog values cannot overflow.
class LineBreaker {
 public:
  LineBreaker();  // takes the current settings

  // Whether a line starts at position p.
  bool lineStartsAt(std::int64_t p) const;
  // The echo breaks before position i; the result lines after position i.
  bool BreakBefore(std::int64_t i) const { return lineStartsAt(i); }
  bool BreakAfter(std::int64_t i) const { return lineStartsAt(i + 1); }

 private:
  std::int64_t lineWidth_;
  std::int64_t lineStarts_[4];  // line2Start ... line5Start
};

// A vector as the output file shows it: its characters with a line break and a
// tab after every position at which BreakAfter holds. Built once per
// recognition vector; candidates change single positions in place.
class PrintedVector {
 public:
  PrintedVector(std::string_view vector, const LineBreaker& breaker);

  void set(std::int32_t position, char c) { text_[offsets_[static_cast<std::size_t>(position)]] = c; }
  char at(std::int32_t position) const { return text_[offsets_[static_cast<std::size_t>(position)]]; }

  // The form of the result lines, with BreakAfter also after the last position.
  std::string_view resultText() const { return text_; }
  // The form of the echo: no break after the last position.
  std::string_view echoText() const;

 private:
  std::string text_;
  std::vector<std::uint32_t> offsets_;  // of each position's character in text_
};

// "\n\t" as written to the file.
inline constexpr std::string_view kVectorLineBreak = "\r\n\t";

}  // namespace engine
