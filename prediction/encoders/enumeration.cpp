/*
 * Produces the candidates of the enumerative encoding. exactPower gives the candidate count as
 * exact decimal text for the header, and powerBelow tests that count against a limit while
 * multiplying step by step. writeEveryCombination writes each combination of levels as one line of
 * groups, counting the levels up like an odometer.
 */
#include "prediction/encoders/enumeration.h"

#include <algorithm>
#include <vector>

#include "progress/work_progress.h"

std::string exactPower(int base, std::uint32_t exponent) {
  // Decimal digits, least significant first.
  std::vector<int> digits{1};
  // Only an odd exponent keeps a negative base's sign.
  bool negative = base < 0 && exponent % 2 == 1;
  // The magnitude is taken in 64 bits, so negating INT_MIN does not overflow.
  std::uint64_t factor = base < 0 ? -static_cast<std::int64_t>(base) : base;
  // The digits are multiplied once per exponent step: (10, 3) gives [1], [0,1], [0,0,1], [0,0,0,1]
  // and so "1000"; exponent 0 gives "1".
  for (std::uint32_t i = 0; i < exponent; ++i) {
    std::uint64_t carry = 0;
    for (int& digit : digits) {
      std::uint64_t product = static_cast<std::uint64_t>(digit) * factor + carry;
      digit = static_cast<int>(product % 10);
      carry = product / 10;
    }
    for (; carry != 0; carry /= 10) digits.push_back(static_cast<int>(carry % 10));
    while (digits.size() > 1 && digits.back() == 0) digits.pop_back();
  }
  std::string text = negative ? "-" : "";
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) text.push_back(static_cast<char>('0' + *digit));
  return text;
}

bool powerBelow(int base, std::uint32_t exponent, std::uint64_t limit) {
  std::uint64_t power = 1;
  for (std::uint32_t i = 0; i < exponent; ++i) {
    power *= static_cast<std::uint64_t>(base);
    if (power >= limit) return false;
    // A base of 0 keeps the power at 0, below any positive limit.
    if (power == 0) return true;
  }
  return power < limit;
}

void writeEveryCombination(TextWriter& distribution, const LevelGroups& groups, int levels, std::uint32_t variables) {
  std::vector<int> level(variables, 0);
  std::string line;
  while (true) {
    progress::atBoundary();
    line.clear();
    for (int l : level) groups.appendGroup(line, l);
    line += '\n';
    distribution << line;
    // Count up, variable 0 fastest.
    std::size_t c = 0;
    while (c < level.size() && ++level[c] == levels) level[c++] = 0;
    if (c == level.size()) return;
  }
}
