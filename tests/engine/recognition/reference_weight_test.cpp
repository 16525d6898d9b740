/*
 * Checks reference::weight(a, b, N) against two tables: one row per band with the weight at
 * distance zero and at the band's last weighted distance, and single entries at band edges and
 * irregular points. The distance is a − b, as the calls with equal a and b, which expect each
 * band's weight at zero, show.
 */
#include "reference_weight.h"

#include <gtest/gtest.h>

namespace {

// One band: a neuron count inside it, its weight at distance 0, its last
// distance with a weight and that weight.
struct BandCase {
  int n;
  int atZero;
  int lastDistance;
  int atLast;
};

// Each n is one neuron count inside its band, not always the band's edge; adjacent counts such as
// 100 and 101 fall into different bands, since their weights at zero differ (32768 and 128000).
const BandCase kBands[] = {
    {20, 16, 4, 1},
    {24, 1024, 10, 1},
    {65, 8192, 13, 1},
    {100, 32768, 20, 9},
    {101, 128000, 30, 24},
    {225, 512000, 45, 20},
    {300, 1000000, 58, 44},
    {500, 2000000, 99, 40},
    {1000, 4000000, 150, 32},
    {1500, 8000000, 230, 4000},
    {3000, 16000000, 343, 80},
    {4000, 32000000, 500, 160},
    {5101, 64000000, 700, 64},
    {9300, 64000000, 923, 2180},
    {9301, 128000000, 1323, 128},
    {21000, 128000000, 1783, 100},
    {31500, 256000000, 3083, 150},
    {31501, 512000000, 4883, 200},
    {70000, 1024000000, 6383, 100},
    {100000, 2048000000, 9583, 250},
    {165000, 2048000000, 15000, 70060},
    {251000, 2048000000, 22000, 130000},
};

TEST(ReferenceWeight, EveryBandFromZeroToItsLastDistance) {
  for (const BandCase& band : kBands) {
    SCOPED_TRACE(band.n);
    EXPECT_EQ(reference::weight(7, 7, band.n), band.atZero);
    // Both arguments are offset by 3, so the distance is still a − b; for n = 20, weight(7, 3, 20)
    // is the weight at distance 4, which is 1.
    EXPECT_EQ(reference::weight(band.lastDistance + 3, 3, band.n), band.atLast);
    // One step past the last weighted distance must weigh 0; for n = 20 that is weight(8, 3, 20)
    // at distance 5.
    EXPECT_EQ(reference::weight(band.lastDistance + 4, 3, band.n), 0);
  }
}

// (a, b, N) -> weight, from the bands' edges and their irregular entries.
struct WeightCase {
  int a;
  int b;
  int n;
  int expected;
};

// Besides band edges, the entries pin the special cases: a below b gives 0, N of zero or negative
// falls into the first band (16 at distance 0), and N of 251001 gives 0.
const WeightCase kWeights[] = {
    {2, 2, 20, 16},        {3, 2, 20, 8},          {5, 1, 20, 1},          {6, 1, 20, 0},
    {1, 2, 20, 0},         {1, 2, 100000, 0},      {5, -1, 20, 0},         {3, 3, 0, 16},
    {3, 3, -5, 16},        {3, 3, 23, 16},         {3, 3, 24, 1024},       {3, 3, 251001, 0},
    {20, 12, 100, 237},    {16, 0, 120, 500},      {30, 0, 150, 24},       {30, 0, 200, 470},
    {39, 0, 400, 6700},    {40, 0, 400, 5900},     {41, 0, 400, 5300},     {49, 0, 400, 2100},
    {50, 0, 400, 2000},    {51, 0, 400, 1960},     {100, 0, 500, 0},       {15, 0, 600, 190000},
    {16, 0, 600, 256000},  {17, 0, 600, 170000},   {18, 0, 600, 170000},   {125, 0, 3000, 32170},
    {126, 0, 3000, 32180}, {344, 0, 3000, 0},      {74, 0, 4000, 108000},  {75, 0, 4000, 1060000},
    {128, 0, 4000, 160000}, {129, 0, 4000, 162000}, {154, 0, 4000, 87200},  {159, 0, 4000, 64600},
    {160, 0, 4000, 64600}, {47, 0, 10000, 30500000}, {48, 0, 10000, 16000000}, {1583, 0, 100000, 3780000},
    {1584, 0, 100000, 4000000}, {9584, 0, 100000, 0}, {224, 0, 8000, 128000}, {223, 0, 8000, 132000},
};

TEST(ReferenceWeight, EdgesAndIrregularEntries) {
  for (const WeightCase& c : kWeights) {
    // The loop has no SCOPED_TRACE, so streaming a, b and n is what names a failing entry.
    EXPECT_EQ(reference::weight(c.a, c.b, c.n), c.expected) << c.a << ", " << c.b << ", " << c.n;
  }
}

}  // namespace
