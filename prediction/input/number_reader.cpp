#include "prediction/input/number_reader.h"

#include <cfloat>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <string>
#include <system_error>

#include "engine/files/file_reading.h"

namespace {

// The characters of a number go to `token` when one is given.

// Takes an optional sign.
void takeSign(TextReader& reader, std::string* token) {
  int c = reader.peek();
  if (c == '+' || c == '-') {
    if (c == '-' && token) token->push_back('-');
    reader.get();
  }
}

// Digits, then an optional point and digits; or a point and digits.
bool takeDecimal(TextReader& reader, std::string* token) {
  int digits = reader.takeDigits(token);
  if (reader.peek() == '.') {
    reader.get();
    if (token) token->push_back('.');
    digits += reader.takeDigits(token);
  }
  return digits > 0;
}

}  // namespace

namespace {

// A whole number's sign and magnitude, the magnitude stopping at the
// largest 64-bit value.
struct WholeNumber {
  bool negative = false;
  std::uint64_t magnitude = 0;
};

// White space, an optional sign, then decimal, "0x" hexadecimal or
// leading-"0" octal digits. False when no digit follows.
bool takeWholeNumber(TextReader& reader, WholeNumber& number) {
  constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
  number = {};
  reader.peekNonBlank();
  int sign = reader.peek();
  if (sign == '+' || sign == '-') reader.get();
  number.negative = sign == '-';
  int base = 10;
  bool anyDigit = false;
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
  for (int digit; (digit = engine::digitValue(reader.peek(), base)) >= 0;) {
    reader.get();
    anyDigit = true;
    number.magnitude = number.magnitude > (limit - static_cast<unsigned>(digit)) / static_cast<unsigned>(base)
                           ? limit
                           : number.magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
  }
  return anyDigit;
}

}  // namespace

bool readCount(TextReader& reader, std::uint32_t& value) {
  value = 0;
  std::int64_t number = 0;
  if (!readWhole(reader, number)) return false;
  value = engine::unsignedCount(number);
  return true;
}

bool readWhole(TextReader& reader, std::int64_t& value) {
  WholeNumber number;
  if (!takeWholeNumber(reader, number)) return false;
  constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
  if (number.negative) {
    value = number.magnitude > largest ? std::numeric_limits<std::int64_t>::min()
                                       : -static_cast<std::int64_t>(number.magnitude);
  } else {
    value = number.magnitude > largest ? std::numeric_limits<std::int64_t>::max()
                                       : static_cast<std::int64_t>(number.magnitude);
  }
  return true;
}

namespace {

// Takes an input-file value through the reader, character by character.
bool takeInputNumber(TextReader& reader, std::string* token) {
  reader.peekNonBlank();
  takeSign(reader, token);
  reader.peekNonBlank();
  return takeDecimal(reader, token);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An input-file value that lies whole in the reader's buffer, found without
// going through the reader character by character: its sign and its digits
// with the point. Empty (nothing taken) when the value is not plainly there
// (the end of the buffer comes first, a carriage return stands inside the
// number, or no number stands there); the reader then takes it the general way.
std::optional<std::string_view> takeBufferedNumber(TextReader& reader, bool& negative) {
  std::string_view text = reader.buffered();
  std::size_t i = 0;
  // Carriage returns are dropped by the reader, so among blanks they are blanks too.
  auto skipBlanks = [&] {
    while (i < text.size() && engine::isBlank(static_cast<unsigned char>(text[i]))) ++i;
  };
  skipBlanks();
  negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    ++i;
    skipBlanks();
  }
  std::size_t start = i, digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
  // What follows must end the number even once carriage returns are dropped.
  std::size_t next = i;
  while (next < text.size() && text[next] == '\r') ++next;
  if (digits == 0 || next == text.size() || isDigit(text[next]) || text[next] == '.') return std::nullopt;
  reader.take(i);
  return text.substr(start, i - start);
}

// Most values have few digits: a whole number below 2^24 and a power of ten
// up to 10^10 are both exact in single precision, so their one division is
// the correctly rounded value. False when the digits need the general way.
bool convertShort(std::string_view digits, float& magnitude) {
  static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  if (digits.size() > 9) return false;
  std::uint32_t whole = 0;
  int decimals = -1;
  for (char c : digits) {
    if (c == '.') {
      decimals = 0;
    } else {
      whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
      if (decimals >= 0) ++decimals;
    }
  }
  if (whole >= (1u << 24)) return false;
  magnitude = static_cast<float>(whole) / powersOfTen[decimals < 0 ? 0 : decimals];
  return true;
}

// The value of a number's digits (with the point), rounded to single
// precision; beyond it, the largest value.
float convertInput(bool negative, std::string_view digits) {
  float magnitude = 0.0f;
  if (!convertShort(digits, magnitude)) {
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
      // Without an exponent a value is out of range either by a whole part
      // too large (it saturates) or by being too close to zero (it becomes 0).
      bool large = digits.find_first_of("123456789") < digits.find('.');
      magnitude = large ? FLT_MAX : 0.0f;
    }
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace

bool skipInputNumber(TextReader& reader) {
  bool negative = false;
  return takeBufferedNumber(reader, negative) || takeInputNumber(reader, nullptr);
}

bool readInputNumber(TextReader& reader, float& value) {
  bool negative = false;
  if (auto digits = takeBufferedNumber(reader, negative)) {
    value = convertInput(negative, *digits);
    return true;
  }
  std::string token;
  if (!takeInputNumber(reader, &token)) return false;
  negative = token[0] == '-';
  value = convertInput(negative, std::string_view(token).substr(negative ? 1 : 0));
  return true;
}

bool readReal(TextReader& reader, double& value) {
  std::string token;
  reader.peekNonBlank();
  takeSign(reader, &token);
  if (!takeDecimal(reader, &token)) return false;
  int c = reader.peek();
  if (c == 'e' || c == 'E') {
    std::string exponent = "e";
    reader.get();
    int sign = reader.peek();
    if (sign == '+' || sign == '-') exponent.push_back(static_cast<char>(reader.get()));
    if (reader.takeDigits(&exponent) > 0) token += exponent;
  }
  double parsed = 0.0;
  auto result = std::from_chars(token.data(), token.data() + token.size(), parsed);
  if (result.ec == std::errc::result_out_of_range) {
    bool tiny = token.find("e-") != std::string::npos;
    double largest = std::numeric_limits<double>::max();
    parsed = tiny ? 0.0 : (token[0] == '-' ? -largest : largest);
  }
  value = parsed;
  return true;
}
