#pragma once

#include <fstream>
#include <string>

// A prediction input file of one variable: a noisy seasonal curve, like monthly counts, the same for the
// same rows and seed.
inline void WriteBenchSeries(const std::string& name, int rows, unsigned seed) {
  std::ofstream series(name, std::ios::binary);
  series << "* bench series *\r\n1\r\n";
  for (int r = 0; r < rows; ++r) {
    seed = seed * 22695477u + 1;
    series << 500 + (r % 12) * 20 + static_cast<int>((seed >> 16) % 50) << "\r\n";
  }
}
