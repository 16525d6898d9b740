#include "prediction/encoders/quantisation.h"

#include <algorithm>

// The step's intermediate results are kept in extended precision and only
// the step itself is rounded to single precision, as the rule's definition
// requires. A level divides two single-precision numbers: in double
// precision that quotient truncates as the exact one does (a quotient of
// 24-bit numbers that is not a whole number stays further from one than
// double rounding reaches).

float quantisationStep(float maximum, float minimum, int levels) {
  long double range = static_cast<long double>(maximum) - minimum;
  float cell = static_cast<float>(range / levels);
  return static_cast<float>((range + cell) / levels);
}

int quantiseLevel(float value, float minimum, float step, int levels) {
  double scaled = value;
  if (step > 0) {
    float distance = value - minimum;
    scaled = static_cast<double>(distance) / step;
  }
  return std::clamp(truncateSaturated(scaled), -1, std::max(levels, -1));
}

void appendLevelBits(std::string& out, int level, int levels, int encoding) {
  for (int i = 0; i < levels; ++i) {
    bool one = false;
    switch (encoding) {
      case plusLayout: one = i >= levels - 1 - level; break;
      case minusLayout: one = i <= levels - 1 - level; break;
      case zeroLayout: one = i == level; break;
      default: return;
    }
    out.push_back(one ? '1' : '0');
  }
}

int decodeLevel(std::string_view bits, int levels, int encoding) {
  int ones = static_cast<int>(std::count(bits.begin(), bits.end(), '1'));
  switch (encoding) {
    case plusLayout: return ones;
    case minusLayout: return levels + 1 - ones;
    case zeroLayout: {
      auto last = bits.find_last_of('1');
      return last == std::string_view::npos ? 1 : static_cast<int>(last) + 1;
    }
    default: return 0;
  }
}
