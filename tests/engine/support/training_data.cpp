/*
 * Builds training file text and seeded pseudo-random vectors for tests.
 */
#include "training_data.h"

#include <random>

namespace testing_support {

std::string trainingFileText(const std::string& count, const std::string& data) {
  return " *\nTitle of the set\n*\n" + count + "\n" + data;
}

std::string randomVectors(int vectors, int n, int onesPercent, unsigned seed) {
  std::mt19937 random(seed);
  // Drawing 0..99 below onesPercent gives each position that chance in 100: 0 gives all '0', 100
  // all '1'.
  std::uniform_int_distribution<int> percent(0, 99);
  std::string data;
  // n characters plus the newline per vector.
  data.reserve(static_cast<std::size_t>(vectors) * (n + 1));
  for (int v = 0; v < vectors; ++v) {
    for (int i = 0; i < n; ++i) data += percent(random) < onesPercent ? '1' : '0';
    data += '\n';
  }
  return data;
}

}  // namespace testing_support
