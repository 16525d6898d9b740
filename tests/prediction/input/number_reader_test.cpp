/*
 * Feeds short texts through a TextReader into the three readers and checks each value read and
 * where reading stops. Counts accept decimal, hexadecimal and octal forms, and overflows end at
 * 4294967295. Input values accept a sign parted from its digits by blanks, drop carriage returns,
 * stop before an exponent and saturate at FLT_MAX. Reals are also read with exponents.
 */
#include "prediction/input/number_reader.h"

#include <cfloat>
#include <charconv>
#include <vector>
#include <string>

#include "scratch.h"

namespace {

class NumberReaderTest : public Scratch {};

// "020" is octal 16, and "08" reads only its leading 0, yet still succeeds.
TEST_F(NumberReaderTest, Counts) {
  struct Case {
    const char* text;
    bool read;
    std::uint32_t value;
  } cases[] = {{" 12 ", true, 12},        {"0x1A", true, 26},          {"020", true, 16},
               {"+7", true, 7},           {"-1", true, 4294967295u},   {"99999999999", true, 4294967295u},
               {"08", true, 0},           {"abc", false, 0},           {"", false, 0},
               // Negative counts lie above every bound, also those whose magnitude is 2^32 - v.
               {"-4294967295", true, 4294967295u},
               {"-4294967276", true, 4294967295u},
               {"-0", true, 0}};
  for (const Case& c : cases) {
    write("numbers.txt", c.text);
    TextReader reader("numbers.txt");
    // 123 shows that even a failed read leaves 0 in value, as the "abc" and empty cases expect.
    std::uint32_t value = 123;
    EXPECT_EQ(readCount(reader, value), c.read) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST_F(NumberReaderTest, InputValues) {
  write("numbers.txt", "12 -3.25 .5 -.5 + 7 -\r\n5 400000000000000000000000000000000000000 -4e 0.0000000000000000000000000000000000000000000001");
  TextReader reader("numbers.txt");
  // "+ 7" and "-\r\n5" each read as one signed number, and 4e38 saturates to FLT_MAX. "-4e" gives
  // -4 with the 'e' left unread, as the next check shows.
  const float expected[] = {12, -3.25f, 0.5f, -0.5f, 7, -5, FLT_MAX, -4};
  for (float e : expected) {
    float value = 0;
    ASSERT_TRUE(readInputNumber(reader, value));
    EXPECT_EQ(value, e);
  }
  EXPECT_EQ(reader.get(), 'e');
  float tiny = 1;
  // 1e-46 lies below the smallest float and reads as 0; after it the input is exhausted.
  ASSERT_TRUE(readInputNumber(reader, tiny));
  EXPECT_EQ(tiny, 0.0f);
  EXPECT_FALSE(readInputNumber(reader, tiny));
}

// Short values take a quicker conversion; it must round as the general one does.
TEST_F(NumberReaderTest, ShortValuesRoundAsTheGeneralConversion) {
  std::vector<std::string> tokens;
  unsigned seed = 7;
  for (int i = 0; i < 20000; ++i) {
    // A fixed linear congruential sequence that wraps in unsigned arithmetic, so the 40000 tokens
    // are the same on every run.
    seed = seed * 22695477u + 1;
    std::string digits = std::to_string(seed % 100000000u);
    std::size_t point = (seed >> 3) % (digits.size() + 1);
    // A real token with the point at any place in the digits plus a trailing 1: digits "1234" with
    // point 2 give "12.341". The next push adds a whole number made from a prefix of the digits.
    tokens.push_back(((seed >> 7) % 2 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point) + "1");
    tokens.push_back(digits.substr(0, 1 + (seed >> 11) % digits.size()));
  }
  std::string text;
  for (const std::string& token : tokens) text += token + " ";
  write("numbers.txt", text);
  TextReader reader("numbers.txt");
  for (const std::string& token : tokens) {
    float value = 0, expected = 0;
    ASSERT_TRUE(readInputNumber(reader, value));
    // from_chars rounds to the nearest float, which is the reference each value must match
    // exactly.
    std::from_chars(token.data(), token.data() + token.size(), expected);
    ASSERT_EQ(value, expected) << token;
  }
}

// Carriage returns are dropped wherever they stand, also inside a number.
TEST_F(NumberReaderTest, CarriageReturnsInsideValues) {
  write("numbers.txt", "1\r2 -\r5 3\r.5 7.\r\n8\r\r");
  TextReader reader("numbers.txt");
  // "1\r2" reads as 12 and "3\r.5" as 3.5, so a carriage return never splits a number.
  for (float e : {12.0f, -5.0f, 3.5f, 7.0f, 8.0f}) {
    float value = 0;
    ASSERT_TRUE(readInputNumber(reader, value));
    EXPECT_EQ(value, e);
  }
  float value = 0;
  EXPECT_FALSE(readInputNumber(reader, value));
}

TEST_F(NumberReaderTest, RealsAsAStreamReadsThem) {
  write("numbers.txt", "  30\r\n7.9 1.5e3 -2 x");
  TextReader reader("numbers.txt");
  const double expected[] = {30, 7.9, 1500, -2};
  for (double e : expected) {
    double value = 0;
    // Unlike readInputNumber, this reads 1.5e3 with its exponent as 1500; "x" then fails.
    ASSERT_TRUE(readReal(reader, value));
    EXPECT_EQ(value, e);
  }
  double value = 0;
  EXPECT_FALSE(readReal(reader, value));
}

}  // namespace
