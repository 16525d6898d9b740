/*
 * Reads decimal texts into 32-bit numbers, holding them at the type's limits instead of
 * overflowing, and writes numbers back as decimal text.
 */
#include "shell/dialogs/number_text.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// The text's value held within [low, high]; digits beyond the range stop
// growing the value, so any length of text is safe.
std::int64_t ClampedDecimal(std::string_view text, std::int64_t low, std::int64_t high) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // A negative text may reach -low, so "-2147483648" reads exactly for int32, while for the
  // unsigned range a low of 0 makes "-5" read 0.
  const std::int64_t bound = negative ? -low : high;
  std::int64_t magnitude = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    // Capping at each digit keeps the magnitude at most the bound, far below int64 overflow
    // however many digits follow.
    magnitude = std::min<std::int64_t>(magnitude * 10 + (text[at] - '0'), bound);
  }
  return std::clamp(negative ? -magnitude : magnitude, low, high);
}

}  // namespace

std::int32_t TextToInt32(std::string_view text) {
  return static_cast<std::int32_t>(ClampedDecimal(text, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

std::uint32_t TextToUint32(std::string_view text) {
  return static_cast<std::uint32_t>(ClampedDecimal(text, 0, std::numeric_limits<std::uint32_t>::max()));
}

std::string NumberText(std::int64_t value) { return std::to_string(value); }
