/*
 * Checks the decimal conversions used for dialog texts. Leading blanks and a sign are read,
 * reading stops at the first non-digit, and a text with no digits gives 0. Values past the type's
 * range saturate, and any negative text gives 0 as unsigned. "0x1F" reads as 0 because reading
 * stops at the 'x'. NumberText writes plain decimal.
 */
#include "shell/dialogs/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct ConversionCase {
  const char* text;
  std::int32_t asInt32;
  std::uint32_t asUint32;
};

constexpr auto kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kUintMax = std::numeric_limits<std::uint32_t>::max();

TEST(NumberText, DecimalTextToNumbersSaturatesAtTheTypesLimits) {
  const ConversionCase cases[] = {
      {"15", 15, 15},
      {"  -5", -5, 0},
      {"+42abc", 42, 42},
      {"", 0, 0},
      {"abc", 0, 0},
      {"-", 0, 0},
      {"0x1F", 0, 0},
      {"2147483647", kIntMax, 2147483647u},
      {"2147483648", kIntMax, 2147483648u},
      {"-2147483648", kIntMin, 0},
      {"-2147483649", kIntMin, 0},
      {"4294967296", kIntMax, kUintMax},
      {"99999999999999999999999999999999", kIntMax, kUintMax},
      {"-99999999999999999999999999999999", kIntMin, 0},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(TextToInt32(c.text), c.asInt32) << '"' << c.text << '"';
    EXPECT_EQ(TextToUint32(c.text), c.asUint32) << '"' << c.text << '"';
  }
  // A text as long as the 249-character field saturates instead of overflowing.
  EXPECT_EQ(TextToInt32(std::string(249, '9')), kIntMax);
}

TEST(NumberText, NumbersAreWrittenInDecimal) {
  EXPECT_EQ(NumberText(-2), "-2");
  EXPECT_EQ(NumberText(kIntMin), "-2147483648");
  EXPECT_EQ(NumberText(kUintMax), "4294967295");
}

}  // namespace
