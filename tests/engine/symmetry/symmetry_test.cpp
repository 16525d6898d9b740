/*
 * Tests kv_Symmetry as a dispatcher driven by the global engineSettings, reading the results back
 * from the pattern store. It covers 1-D and 2-D translation kinds, type codes with no kind, and
 * segments whose bounds or dimensions do not fit the vector. The fixture saves and restores the
 * settings and clears the store around each test. variants() clears the store, runs one type and
 * returns every stored pattern as a string of the vector's length.
 */
#include "engine/symmetry/symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/pattern_store.h"
#include "engine/settings.h"

namespace {

// The stored patterns, each written back as a vector of n characters.
std::vector<std::string> storedVectors(std::size_t n) {
  std::vector<std::string> vectors;
  engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
    std::string v(n, '0');
    // Each position indexes the whole vector, outside neurons included.
    for (auto p : positions) v[p] = '1';
    vectors.push_back(v);
  });
  return vectors;
}

int onesOf(const std::string& v) { return static_cast<int>(std::count(v.begin(), v.end(), '1')); }

class Symmetry : public testing::Test {
 protected:
  void SetUp() override {
    // The settings are global, so the saved copy keeps one test's segment out of later tests.
    saved = engineSettings;
    engine::clearStore();
  }
  void TearDown() override {
    engineSettings = saved;
    engine::clearStore();
  }

  void segment(int start, int end, int x, int y) {
    // The end is inclusive: segment(2, 11, ...) covers 10 cells.
    engineSettings.symmetryStart = start;
    engineSettings.symmetryEnd = end;
    engineSettings.xDimension = x;
    engineSettings.yDimension = y;
  }

  std::vector<std::string> variants(int type, const std::string& vector) {
    engine::clearStore();
    // The second argument is the input's ones count. The test at the 1-D translation checks that
    // sizeList holds it once per stored pattern.
    kv_Symmetry(type, onesOf(vector), vector);
    return storedVectors(vector.size());
  }

  EngineSettings saved;
};

TEST_F(Symmetry, OneDimensionalTranslationPlacesTheSpanAtEveryOffset) {
  // Two neurons either side of a 10-cell segment holding 0011010000.
  segment(2, 11, 10, -1);
  // The span 1101 is 4 cells long in a 10-cell segment, so it fits at offsets 0 to 6. That gives 7
  // variants, one of them equal to the input at offset 2.
  const std::string input = "10" "0011010000" "01";
  const std::vector<std::string> expected = {
      "10" "1101000000" "01", "10" "0110100000" "01", "10" "0011010000" "01",
      "10" "0001101000" "01", "10" "0000110100" "01", "10" "0000011010" "01",
      "10" "0000001101" "01",
  };
  EXPECT_EQ(variants(1, input), expected);
  EXPECT_EQ(variants(2, input), expected);
  // Each variant keeps the input's ones count.
  sizeList.Rewind();
  for (std::size_t i = 0; i < expected.size(); ++i, sizeList.Next()) EXPECT_EQ(sizeList.Get(), 5);
}

TEST_F(Symmetry, OneDimensionalSpanFillingTheSegmentOrNoOnesGivesOneCopy) {
  segment(0, 5, 6, -1);
  // A span that fills the segment, or a segment with no ones, yields exactly one copy of the
  // input.
  EXPECT_EQ(variants(1, "100101" "1"), (std::vector<std::string>{"100101" "1"}));
  EXPECT_EQ(variants(1, "000000" "1"), (std::vector<std::string>{"000000" "1"}));
}

TEST_F(Symmetry, TwoDimensionalTranslationsOfAColumnMark) {
  // A 4 x 3 image after one leading neuron; ones in column 1, rows 0 and 1.
  segment(1, 12, 4, 3);
  // The mark is 1 wide and 2 high in a 4 x 3 image. Type 11 moves it along x with y fixed at 0,
  // type 12 along y with x fixed at 1, and type 13 over both, x outer and y inner.
  const std::string input = "1" "0100" "0100" "0000" "1";
  const auto image = [](int x, int y) {
    std::string v = "1" "0000" "0000" "0000" "1";
    v[1 + x + y * 4] = v[1 + x + (y + 1) * 4] = '1';
    return v;
  };
  EXPECT_EQ(variants(11, input), (std::vector<std::string>{image(0, 0), image(1, 0), image(2, 0), image(3, 0)}));
  EXPECT_EQ(variants(12, input), (std::vector<std::string>{image(1, 0), image(1, 1)}));
  std::vector<std::string> both;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) both.push_back(image(x, y));
  EXPECT_EQ(variants(13, input), both);
}

TEST_F(Symmetry, TypesOutsideTheTableAddNothing) {
  segment(0, 9, 10, 1);
  const std::string input = "0011010000" "11";
  // Each code sits just outside a range of type codes used elsewhere: 1 to 4, 11 to 13, 21 to 23
  // and 31 to 34. Negative and large codes are included.
  for (int type : {0, 5, 10, 14, 24, 30, 35, 1000, -1, -11}) {
    EXPECT_TRUE(variants(type, input).empty()) << type;
  }
}

struct BadSegment {
  const char* what;
  int start, end, x, y;
};

TEST_F(Symmetry, SegmentsThatDoNotFitAddNoVariantsAndReadNothingOutside) {
  // Vector of 12 neurons. Each segment is bad for both a 1-D and a 2-D kind.
  const BadSegment cases[] = {
      {"start below 0 (set-ups store -1)", -1, 9, 11, 1},
      {"start below 0 with end -1", -1, -1, 1, 1},
      {"end at N", 2, 12, 11, 1},
      {"end past N", 2, 40, 39, 1},
      {"end before start", 9, 3, -5, 1},
      {"dimensions of another length", 0, 9, 5, 5},
      {"negative dimensions whose product is the length", 0, 9, -10, -1},
  };
  // With 12 neurons, the last valid index is 11.
  const std::string input = "001101000011";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    segment(c.start, c.end, c.x, c.y);
    // The list takes types from each family, 1-D and 2-D, for every bad segment.
    for (int type : {1, 3, 11, 12, 13, 21, 31, 32}) EXPECT_TRUE(variants(type, input).empty()) << type;
  }
}

TEST_F(Symmetry, OneDimensionalKindsNeedOnlyTheLengthTwoDimensionalTheProduct) {
  const std::string input = "0110000000";
  segment(0, 9, 10, -1);  // as the 1-D set-ups store it
  // The span 11 fits at 9 offsets with x = 10 and y = -1. The 2-D type stores nothing there, since
  // the product -10 is not the length.
  EXPECT_EQ(variants(1, input).size(), 9u);
  EXPECT_TRUE(variants(11, input).empty());
  // With 5 x 2 the 1-D type stores nothing. Type 11 places the 2-wide mark at x offsets 0 to 3,
  // giving 4 variants.
  segment(0, 9, 5, 2);
  EXPECT_TRUE(variants(1, input).empty());
  EXPECT_EQ(variants(11, input).size(), 4u);
}

}  // namespace
