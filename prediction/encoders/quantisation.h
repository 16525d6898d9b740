#pragma once

#include <climits>
#include <cmath>
#include <string>
#include <string_view>

// The one quantisation rule of the predictor, shared by the encoders, the
// reports and the N-Average steps. A variable's observed range [min, max] is
// cut into N cells of step ((max - min) + (max - min) / N) / N, so that the
// largest value falls into cell N-1; a value's level is its distance from min
// in steps, truncated toward zero.

// Bit layouts of a quantised value.
enum Encoding { plusLayout = 1, minusLayout = 2, zeroLayout = 3 };

// Truncation toward zero that never overflows: NaN gives the lowest int,
// infinities and out-of-range values the nearest int.
template <typename Real>
int truncateSaturated(Real value) {
  if (std::isnan(value)) return INT_MIN;
  if (value >= static_cast<Real>(2147483648.0)) return INT_MAX;
  if (value <= static_cast<Real>(-2147483649.0)) return INT_MIN;
  return static_cast<int>(value);
}

// The step of a range in single precision, as the rule above defines it.
float quantisationStep(float maximum, float minimum, int levels);

// The level of a value: (value - minimum) / step truncated when step > 0,
// else the value truncated. Clamped to -1 .. levels, which keeps every
// level's characters as they are while bounding invalid input.
int quantiseLevel(float value, float minimum, float step, int levels);

// Appends the `levels` characters of a level in the layout of `encoding`:
// "+" ones at the end (level + 1 of them), "--" ones at the start
// (levels - level of them), "0" a single one at position level. Any other
// encoding appends nothing.
void appendLevelBits(std::string& out, int level, int levels, int encoding);

// The level L = J + 1 that the characters of a group encoded at level J
// decode to.
int decodeLevel(std::string_view bits, int levels, int encoding);
