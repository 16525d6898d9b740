/*
 * Reads numbers from a TextReader one character at a time with peek and get, and leaves unread the
 * first character that cannot continue the number. readCount parses an unsigned count in decimal,
 * octal (leading 0) or hexadecimal (0x) form and saturates on overflow. readInputNumber and
 * readReal build a decimal token in a string with the shared helpers and pass it to
 * std::from_chars. They map an out-of-range result to zero or to the type's largest finite value.
 * Each returns false when it found no digit, having consumed whatever it took.
 */
#include "prediction/number_reader.h"

#include <cfloat>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Gives a digit's value, or -1 when it is not a digit or not below base; e.g. '9' in base 8 gives
// -1, which ends an octal run.
int digitValue(int c, int base) {
  int digit = -1;
  if (c >= '0' && c <= '9') digit = c - '0';
  else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  return digit < base ? digit : -1;
}

// Takes an optional sign into `token`.
void takeSign(TextReader& reader, std::string& token) {
  int c = reader.peek();
  if (c == '+' || c == '-') {
    // A '+' is dropped because std::from_chars accepts a leading '-' but not '+'.
    if (c == '-') token.push_back('-');
    reader.get();
  }
}

// Takes a run of decimal digits into `token`; returns how many.
int takeDigits(TextReader& reader, std::string& token) {
  int count = 0;
  while (isDigit(reader.peek())) {
    token.push_back(static_cast<char>(reader.get()));
    ++count;
  }
  return count;
}

// Digits, then an optional point and digits; or a point and digits.
bool takeDecimal(TextReader& reader, std::string& token) {
  int digits = takeDigits(reader, token);
  if (reader.peek() == '.') {
    reader.get();
    token.push_back('.');
    digits += takeDigits(reader, token);
  }
  // A lone '.' takes no digits and fails, while "5." and ".5" each have a digit and succeed.
  return digits > 0;
}

}  // namespace

bool readCount(TextReader& reader, std::uint32_t& value) {
  value = 0;
  reader.peekNonBlank();
  // The sign is consumed but kept out of the magnitude; a '-' is applied at the end by unsigned
  // wraparound.
  int sign = reader.peek();
  if (sign == '+' || sign == '-') reader.get();
  int base = 10;
  bool anyDigit = false;
  // A leading 0 counts as a digit, so "0" alone reads as 0 in base 8; "0x" with no hex digit after
  // it clears that and fails.
  if (reader.peek() == '0') {
    reader.get();
    anyDigit = true;
    base = 8;
    if (reader.peek() == 'x' || reader.peek() == 'X') {
      reader.get();
      base = 16;
      anyDigit = false;
    }
  }
  std::uint64_t magnitude = 0;
  bool overflow = false;
  for (int digit; (digit = digitValue(reader.peek(), base)) >= 0;) {
    reader.get();
    anyDigit = true;
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // Clamping keeps magnitude at most 4294967295, so the next multiply by at most 16 cannot
    // overflow the 64-bit value.
    if (magnitude > std::numeric_limits<std::uint32_t>::max()) {
      overflow = true;
      magnitude = std::numeric_limits<std::uint32_t>::max();
    }
  }
  if (!anyDigit) return false;
  // Overflow gives 4294967295 even when the sign is '-'. Otherwise '-' wraps: "-1" becomes 0u - 1,
  // truncated to 4294967295, and "-2" becomes 4294967294.
  if (overflow) value = std::numeric_limits<std::uint32_t>::max();
  else value = static_cast<std::uint32_t>(sign == '-' ? 0u - magnitude : magnitude);
  return true;
}

bool readInputNumber(TextReader& reader, float& value) {
  std::string token;
  reader.peekNonBlank();
  takeSign(reader, token);
  // The second blank skip lets white space stand between the sign and the digits, as in "- 3.5".
  reader.peekNonBlank();
  // No exponent is read here, so "1e5" stops at "1" and leaves "e5" unread.
  if (!takeDecimal(reader, token)) return false;
  float parsed = 0.0f;
  auto result = std::from_chars(token.data(), token.data() + token.size(), parsed);
  if (result.ec == std::errc::result_out_of_range) {
    // Without an exponent a value is out of range either by a whole part too
    // large (it saturates) or by being too close to zero (it becomes zero).
    bool large = token.find_first_of("123456789") < token.find('.');
    // The token is not empty, since takeDecimal found a digit. A 40-digit whole part saturates to
    // FLT_MAX; "0.000…1" with its first nonzero digit after the point becomes zero. A token
    // without a point has find('.') == npos, so it always counts as large.
    bool negative = token[0] == '-';
    parsed = large ? (negative ? -FLT_MAX : FLT_MAX) : (negative ? -0.0f : 0.0f);
  }
  value = parsed;
  return true;
}

// Unlike readInputNumber, this takes an exponent and allows no blanks between the sign and the
// digits.
bool readReal(TextReader& reader, double& value) {
  std::string token;
  reader.peekNonBlank();
  takeSign(reader, token);
  if (!takeDecimal(reader, token)) return false;
  int c = reader.peek();
  if (c == 'e' || c == 'E') {
    std::string exponent = "e";
    reader.get();
    int sign = reader.peek();
    if (sign == '+' || sign == '-') exponent.push_back(static_cast<char>(reader.get()));
    // An 'e' without digits is consumed but left out of the token, so "2e" and "2e-" both read as
    // 2.
    if (takeDigits(reader, exponent) > 0) token += exponent;
  }
  double parsed = 0.0;
  auto result = std::from_chars(token.data(), token.data() + token.size(), parsed);
  if (result.ec == std::errc::result_out_of_range) {
    // An out-of-range value with a negative exponent counts as underflow and becomes +0.0, losing
    // its sign; any other becomes ±DBL_MAX, e.g. "1e400".
    bool tiny = token.find("e-") != std::string::npos;
    double largest = std::numeric_limits<double>::max();
    parsed = tiny ? 0.0 : (token[0] == '-' ? -largest : largest);
  }
  value = parsed;
  return true;
}
