/*
 * Checks kv_Weight(a, b, N), the weight of the distance a − b for a network of N neurons, against
 * listed cases and against one summary per band, then checks that an engine::WeightRow built for
 * one N gives the same weight at every distance. The band summaries are probed at both their
 * lowest and highest N, so each band's limits are tested from both sides.
 */
#include "engine/recognition/weights.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct WeightCase {
  int a;
  int b;
  int n;
  int expected;
};

// Distances, band edges and the irregular list entries that rankings rely on.
constexpr WeightCase kWeightCases[] = {
    {2, 2, 20, 16},
    {3, 2, 20, 8},
    {5, 1, 20, 1},
    {6, 1, 20, 0},
    {1, 2, 20, 0},   // more ones in the pattern than in the candidate
    {5, -1, 20, 0},  // negative pattern size
    {1, 2, 100000, 0},
    {7, 7, 0, 16},  // N up to 23, zero and negative included, takes the first band
    {7, 7, -5, 16},
    {7, 7, 23, 16},
    {7, 7, 24, 1024},
    {10, 0, 24, 1},
    {11, 0, 24, 0},
    {13, 0, 65, 1},
    {7, 0, 100, 256},
    {8, 0, 100, 237},
    {20, 0, 100, 9},
    {21, 0, 100, 0},
    {16, 0, 150, 500},
    {30, 0, 150, 24},
    {31, 0, 150, 0},
    {30, 0, 225, 470},
    {45, 0, 225, 20},
    {39, 0, 500, 6700},
    {40, 0, 500, 5900},
    {41, 0, 500, 5300},
    {49, 0, 500, 2100},
    {50, 0, 500, 2000},
    {51, 0, 500, 1960},
    {100, 0, 500, 0},
    {15, 0, 1000, 190000},
    {16, 0, 1000, 256000},
    {17, 0, 1000, 170000},
    {18, 0, 1000, 170000},
    {125, 0, 3000, 32170},
    {126, 0, 3000, 32180},
    {344, 0, 3000, 0},
    {68, 0, 4000, 1300000},
    {69, 0, 4000, 1300000},
    {74, 0, 4000, 108000},
    {75, 0, 4000, 1060000},
    {128, 0, 4000, 160000},
    {129, 0, 4000, 162000},
    {154, 0, 4000, 87200},
    {159, 0, 4000, 64600},
    {160, 0, 4000, 64600},
    {15, 0, 6000, 34000000},
    {223, 0, 6000, 132000},
    {224, 0, 6000, 128000},
    {256, 0, 6000, 64000},
    {223, 0, 8000, 132000},  // the bands 5101-7000 and 7001-9300 part at d = 224
    {224, 0, 8000, 128000},
    {256, 0, 8000, 122240},
    {47, 0, 10000, 30500000},
    {48, 0, 10000, 16000000},
    {0, 0, 31500, 256000000},
    {0, 0, 31501, 512000000},
    {0, 0, 100000, 2048000000},
    {1583, 0, 100000, 3780000},
    {1584, 0, 100000, 4000000},
    {9584, 0, 100000, 0},
    {0, 0, 251000, 2048000000},
    {0, 0, 251001, 0},
    {INT_MAX, INT_MIN + 1, 20, 0},  // the distance does not fit 32 bits
    {INT_MIN, 1, 20, 0},
};

TEST(Weight, MatchesTheBandsAtEveryListedCase) {
  for (const WeightCase& c : kWeightCases) {
    EXPECT_EQ(kv_Weight(c.a, c.b, c.n), c.expected) << "a=" << c.a << " b=" << c.b << " N=" << c.n;
  }
}

// maxNeurons is the band's highest neuron count; the next band starts one above it.
struct BandSummary {
  int maxNeurons;
  int weightAtZero;
  int lastDistance;
  int lastWeight;
};

// Every band's w(0), its last weighted distance and that weight.
constexpr BandSummary kBandSummaries[] = {
    {23, 16, 4, 1},
    {43, 1024, 10, 1},
    {65, 8192, 13, 1},
    {100, 32768, 20, 9},
    {150, 128000, 30, 24},
    {225, 512000, 45, 20},
    {340, 1000000, 58, 44},
    {510, 2000000, 99, 40},
    {1000, 4000000, 150, 32},
    {2000, 8000000, 230, 4000},
    {3400, 16000000, 343, 80},
    {5100, 32000000, 500, 160},
    {7000, 64000000, 700, 64},
    {9300, 64000000, 923, 2180},
    {14000, 128000000, 1323, 128},
    {21000, 128000000, 1783, 100},
    {31500, 256000000, 3083, 150},
    {47000, 512000000, 4883, 200},
    {70000, 1024000000, 6383, 100},
    {110000, 2048000000, 9583, 250},
    {165000, 2048000000, 15000, 70060},
    {251000, 2048000000, 22000, 130000},
};

TEST(Weight, EveryBandStartsEndsAndStopsWhereItsSummarySays) {
  // Starting below zero covers the rule that zero and negative N take the first band; afterwards
  // each band is probed at one above the previous band's maxNeurons and at its own maxNeurons.
  int lowest = -1000;
  for (const BandSummary& band : kBandSummaries) {
    for (int n : {lowest, band.maxNeurons}) {
      SCOPED_TRACE(n);
      // Equal a and b give distance 0.
      EXPECT_EQ(kv_Weight(5, 5, n), band.weightAtZero);
      EXPECT_EQ(kv_Weight(band.lastDistance, 0, n), band.lastWeight);
      EXPECT_EQ(kv_Weight(band.lastDistance + 1, 0, n), 0);
      // Every distance from 1 up to the last must weigh more than 0, so a band has no gap before
      // its cut-off; ASSERT ends the test at the first gap instead of reporting hundreds.
      for (int d = 1; d <= band.lastDistance; ++d) {
        ASSERT_GT(kv_Weight(d, 0, n), 0) << "d=" << d;
      }
    }
    lowest = band.maxNeurons + 1;
  }
}

TEST(WeightRow, AgreesWithTheFunctionForEveryDistance) {
  // The counts span small, middle and the two highest bands; 200000 and 251000 both fall in the
  // band that ends at 251000.
  for (int n : {20, 100, 400, 4000, 8000, 100000, 200000, 251000}) {
    const engine::WeightRow row(n);
    // The range covers negative distances and runs two past 22000, the largest last distance of
    // any band.
    for (int d = -2; d <= 22002; ++d) {
      // kv_Weight returns int while the row returns std::uint32_t, so the cast compares both in
      // one type.
      ASSERT_EQ(row.at(d), static_cast<std::uint32_t>(kv_Weight(d, 0, n))) << "N=" << n << " d=" << d;
    }
  }
}

TEST(WeightRow, WeighsNothingAbove251000Neurons) {
  // 251001 is one above the last band, so even distance 0 weighs nothing.
  const engine::WeightRow row(251001);
  EXPECT_EQ(row.at(0), 0u);
}

}  // namespace
