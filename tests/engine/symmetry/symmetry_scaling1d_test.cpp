#include "engine/symmetry/symmetry_scaling1d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "variant_recorder.h"

namespace {

using engine::LinePattern;
using testing_support::variantsOf;

std::vector<std::int32_t> onesOf(std::string_view line) {
  std::vector<std::int32_t> cells;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '1') cells.push_back(static_cast<std::int32_t>(i));
  return cells;
}

std::string textOf(const LinePattern& pattern) {
  std::string text(static_cast<std::size_t>(std::max(pattern.length, 0)), '0');
  for (const auto& run : pattern.runs)
    for (int i = 0; i < run.length; ++i) text.at(static_cast<std::size_t>(run.start + i)) = '1';
  return text;
}

LinePattern spanOf(std::string_view segment) { return engine::trimmedSpan(onesOf(segment)); }

TEST(Scaling1D, TrimmingAndShortestRun) {
  struct Case {
    const char* segment;
    const char* span;
    int smallest;
  };
  const Case cases[] = {
      {"1100111", "1100111", 2}, {"111", "111", 3},     {"1", "1", 1},
      {"10001", "10001", 1},     {"0011010000", "1101", 1}, {"00000110", "11", 2},
      {"0000", "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    const LinePattern span = spanOf(c.segment);
    EXPECT_EQ(textOf(span), c.span);
    EXPECT_EQ(engine::smallestRun(span), c.smallest);
  }
}

TEST(Scaling1D, ReductionHalvesOnlyWhenEveryRunIsTwoCellsOrMore) {
  struct Case {
    const char* segment;
    const char* reduced;
  };
  const Case cases[] = {
      {"11001111", "1011"},   // pairs 11 00 11 11
      {"1011", "1011"},       // a single-cell run: unchanged
      {"0111000111", "1001"}, // span 111000111: pairs 11 10 00 11, last cell unpaired
      {"1100011", "1"},       // the second run straddles two pairs and vanishes
      {"0011", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    const LinePattern span = spanOf(c.segment);
    EXPECT_EQ(textOf(engine::reduceSpan(span, engine::smallestRun(span))), c.reduced);
  }
}

TEST(Scaling1D, StretchTruncatesProductsOfTheSinglePrecisionFactor) {
  struct Case {
    const char* reduced;
    int length;
    const char* stretched;
  };
  const Case cases[] = {
      {"1011", 6, "100111"},
      {"101", 7, "1100110"},
      {"111", 7, "1111110"},  // 3 x float(7/3) lies just below 7: six ones
      {"1", 5, "11111"},
      {"1011", 4, "1011"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.reduced) + " to " + std::to_string(c.length));
    std::vector<std::int32_t> cells;
    engine::stretchLine(spanOf(c.reduced), c.length, cells);
    std::string text(static_cast<std::size_t>(c.length), '0');
    for (auto cell : cells) text.at(static_cast<std::size_t>(cell)) = '1';
    EXPECT_EQ(text, c.stretched);
  }
}

TEST(Scaling1D, ReducedPatternAtEveryOffsetWithTheOutsideNeurons) {
  // Neuron 0 outside is 1, neuron 13 outside is 0; a 12-cell segment.
  // Span 11001111 reduces to 1011 (r = 4); step = max(12 / 10, 2 x 2) = 4,
  // offset step 1. Length 4 fits at offsets 0 to 8 with 4 ones in all; length
  // 8 (11001111) has 7 ones, not below 12 / 2, and is not stored.
  const std::string input = "1" "110011110000" "0";
  std::vector<std::string> expected;
  for (int offset = 0; offset <= 8; ++offset) {
    std::string segment(12, '0');
    segment.replace(static_cast<std::size_t>(offset), 4, "1011");
    expected.push_back("1" + segment + "0");
  }
  EXPECT_EQ(variantsOf(engine::storeScalings1D, input, {1, 12, 1}), expected);
}

TEST(Scaling1D, LengthsAndOffsetsOfALongSegment) {
  // L = 100, span 111000111 (s = 3) reduces to 1001: step = max(10, 6) = 10,
  // offset step 100 / 30 + 1 = 4; lengths 4, 14, ..., 94, each at offsets
  // 0, 4, ... up to 100 - length.
  std::string input(100, '0');
  input.replace(20, 9, "111000111");
  const auto variants = variantsOf(engine::storeScalings1D, input, {0, 100, 1});
  std::size_t expectedCount = 0;
  for (int length = 4; length < 100; length += 10) expectedCount += (100 - length) / 4 + 1;
  ASSERT_EQ(variants.size(), expectedCount);
  EXPECT_EQ(variants[0].substr(0, 6), "100100");
  EXPECT_EQ(variants[1].substr(0, 10), "0000100100");
  // First variant of length 14 (factor 3.5): runs at 0 (3 cells) and 10 (3 cells).
  const std::size_t firstOf14 = (100 - 4) / 4 + 1;
  EXPECT_EQ(variants[firstOf14].substr(0, 16), "1110000000111000");
}

TEST(Scaling1D, SegmentCounterSizedLine) {
  // L = 120, span 11 + 56 zeros + 11 (s = 2) reduces to 1 + 28 zeros + 1
  // (r = 30): step 12 and offset step 5 give the 8 lengths 30 to 114, with
  // 19, 16, 14, 11, 9, 7, 4 and 2 offsets; none reaches 60 ones.
  const std::string span = "11" + std::string(56, '0') + "11";
  const std::string input = "1" + std::string(10, '0') + span + std::string(50, '0') + "0";
  const auto variants = variantsOf(engine::storeScalings1D, input, {1, 120, 1});
  ASSERT_EQ(variants.size(), 82u);
  const auto withOnesAt = [](std::initializer_list<int> cells) {
    std::string segment(120, '0');
    for (int cell : cells) segment.at(static_cast<std::size_t>(cell)) = '1';
    return "1" + segment + "0";
  };
  EXPECT_EQ(variants[0], withOnesAt({0, 29}));
  EXPECT_EQ(variants[18], withOnesAt({90, 119}));
  // Length 42 (factor 1.4): the second one starts at trunc(29 x 1.4) = 40.
  EXPECT_EQ(variants[19], withOnesAt({0, 40}));
  // Length 114 (factor 3.8): runs of 3 cells at 0 and trunc(29 x 3.8) = 110.
  EXPECT_EQ(variants[81], withOnesAt({5, 6, 7, 115, 116, 117}));
}

TEST(Scaling1D, SparsenessCountsTheWholeVector) {
  struct Case {
    const char* what;
    std::string input;
    std::size_t variants;
  };
  // Segment of 7 at neuron 1: bound 7 / 2 = 3 ones. Span 11 reduces to 1
  // (r = 1), step 4: length 1 at 7 offsets, length 5 has 5 ones.
  const Case cases[] = {
      {"no ones outside", "0" "0110000" "0", 7},
      {"one outside still below", "1" "0110000" "0", 7},
      {"two outside reach the bound", "1" "0110000" "1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(variantsOf(engine::storeScalings1D, c.input, {1, 7, 1}).size(), c.variants);
  }
}

TEST(Scaling1D, NothingForAnEmptySegmentOrASpanAsLongAsTheSegment) {
  EXPECT_TRUE(variantsOf(engine::storeScalings1D, "1" "000000" "1", {1, 6, 1}).empty());
  EXPECT_TRUE(variantsOf(engine::storeScalings1D, "1011" "0", {0, 4, 1}).empty());
}

}  // namespace
