#include "prediction/encoders/quantisation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "prediction/encoders/encoders.h"
#include "prediction/encoders/engine_files.h"
#include "failing_allocations.h"

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct LevelCase {
  float maximum, minimum, value;
  int levels, level;
};

TEST(Quantisation, Levels) {
  const LevelCase cases[] = {
      {11, 0, 11, 10, 9},      // step 1.21: 11 / 1.21 = 9.09
      {11, 0, 0, 10, 0},       //
      {11, 0, 5, 10, 4},       // 5 / 1.21 = 4.13
      {3.7f, 3.7f, 3.7f, 10, 3},  // equal values: the value truncated
      {-2.5f, -2.5f, -2.5f, 10, -1},
      {5, 5, 5, 3, 3},          // equal values above the levels: clamped to N
      {5e9f, 5e9f, 5e9f, 10, 10},  // beyond int: saturated, then clamped
      {11, 0, nan, 10, -1},     // NaN is the lowest level
      {inf, 0, 5, 10, 0},       // infinite step
      {inf, -inf, 5, 10, -1},   // infinite distance over infinite step: NaN
      {FLT_MAX, -FLT_MAX, 0, 10, 4},        // a range beyond single precision keeps its step
      {FLT_MAX, -FLT_MAX, FLT_MAX, 10, 10},  // but the distance overflows: saturated
      {11, 0, 1e30f, 10, 10},   // outside the range: clamped
      {11, 0, -1e30f, 10, -1},
  };
  for (const LevelCase& c : cases) {
    float step = quantisationStep(c.maximum, c.minimum, c.levels);
    EXPECT_EQ(quantiseLevel(c.value, c.minimum, step, c.levels), c.level)
        << c.maximum << " " << c.minimum << " " << c.value;
  }
}

TEST(Quantisation, StepOfTheRangeZeroToEleven) { EXPECT_FLOAT_EQ(quantisationStep(11, 0, 10), 1.21f); }

TEST(Quantisation, SaturatedTruncation) {
  EXPECT_EQ(truncateSaturated(4.9L), 4);
  EXPECT_EQ(truncateSaturated(-2.7L), -2);
  EXPECT_EQ(truncateSaturated(std::numeric_limits<long double>::infinity()), INT_MAX);
  EXPECT_EQ(truncateSaturated(-std::numeric_limits<long double>::infinity()), INT_MIN);
  EXPECT_EQ(truncateSaturated(std::numeric_limits<long double>::quiet_NaN()), INT_MIN);
  EXPECT_EQ(truncateSaturated(3e9L), INT_MAX);
}

struct BitsCase {
  int encoding, level;
  const char* bits;
};

TEST(Quantisation, LayoutsAndTheirDecoding) {
  const BitsCase cases[] = {
      {plusLayout, 3, "0000001111"}, {minusLayout, 3, "1111111000"}, {zeroLayout, 3, "0001000000"},
      {plusLayout, 0, "0000000001"}, {minusLayout, 0, "1111111111"}, {zeroLayout, 0, "1000000000"},
      {plusLayout, 9, "1111111111"}, {minusLayout, 9, "1000000000"}, {zeroLayout, 9, "0000000001"},
      // Levels outside 0 .. N-1:
      {plusLayout, -1, "0000000000"}, {minusLayout, -1, "1111111111"}, {zeroLayout, -1, "0000000000"},
      {plusLayout, 10, "1111111111"}, {minusLayout, 10, "0000000000"}, {zeroLayout, 10, "0000000000"},
      {4, 3, ""},
  };
  for (const BitsCase& c : cases) {
    std::string bits;
    appendLevelBits(bits, c.level, 10, c.encoding);
    EXPECT_EQ(bits, c.bits) << c.encoding << " " << c.level;
    if (c.level >= 0 && c.level < 10 && c.encoding <= zeroLayout) {
      EXPECT_EQ(decodeLevel(bits, 10, c.encoding), c.level + 1);
    }
  }
  EXPECT_EQ(decodeLevel("0000000000", 10, zeroLayout), 1);  // no one: the lowest cell
  EXPECT_EQ(decodeLevel("0000111111", 10, minusLayout), 5);
}

// The encoders write each value's group from a table of every level's characters.
TEST(Quantisation, TheGroupOfEveryLevelHoldsItsLayoutsCharacters) {
  for (int levels : {1, 2, 10, 37}) {
    for (int encoding : {1, 2, 3, 4}) {
      const LevelGroups groups(levels, encoding);
      for (int level = -1; level <= levels; ++level) {
        std::string bits, group;
        appendLevelBits(bits, level, levels, encoding);
        groups.appendGroup(group, level);
        EXPECT_EQ(group, bits + " ") << levels << " levels, layout " << encoding << ", level " << level;
      }
    }
  }
}

// At precision 10000 a table of one group per level would hold 100 million characters.
TEST(Quantisation, TheGroupsOfALayoutTakeMemoryByItsLevels) {
  constexpr int kLevels = 10000;
  for (int encoding : {1, 2, 3}) {
    const auto counting = FailingAllocations::Counting();
    const LevelGroups groups(kLevels, encoding);
    EXPECT_LT(counting.bytes(), 8u * kLevels) << encoding;
  }
}

TEST(Quantisation, SnapAwayFromZero) {
  const float cases[][2] = {{0, 0.1f},     {0.05f, 0.1f}, {-0.05f, -0.1f}, {0.1f, 0.1f},
                            {-0.1f, -0.1f}, {-0.2f, -0.2f}, {-0.0f, 0.1f},   {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(snapAwayFromZero(c[0]), c[1]) << c[0];
}

}  // namespace
