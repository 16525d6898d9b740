#include "engine/recognition/distribution_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "recognition_test_files.h"

namespace {

class DistributionTableTest : public EngineFilesTest {
 protected:
  engine::DistributionTable load(const std::string& afterComment) {
    writeFile(engineSettings.distributionFileName, " *\noutputs\n*\n" + afterComment);
    engine::DistributionTable table;
    table.load();
    return table;
  }

  static std::string pattern(const engine::DistributionTable& table, std::int32_t i) {
    std::string text;
    table.appendPattern(i, text);
    return text;
  }
};

TEST_F(DistributionTableTest, HoldsThePatternsInOrderAndFindsTheFirstOfEqualOnes) {
  const auto table = load("0x3 4\n101 011\n101 110 0000");
  EXPECT_EQ(table.length(), 3);
  ASSERT_EQ(table.count(), 4);
  EXPECT_EQ(pattern(table, 0), "101");
  EXPECT_EQ(pattern(table, 3), "110");
  const std::int32_t onesOf101[] = {0, 2};
  EXPECT_EQ(table.FindPattern(table.packed(onesOf101)), 0);
  const std::int32_t onesOf111[] = {0, 1, 2};
  EXPECT_EQ(table.FindPattern(table.packed(onesOf111)), std::nullopt);
}

TEST_F(DistributionTableTest, LongPatternsKeepEveryBit) {
  std::string bits(70, '0');
  bits[0] = bits[64] = bits[69] = '1';
  const auto table = load("70 1\n" + bits);
  ASSERT_EQ(table.count(), 1);
  EXPECT_EQ(pattern(table, 0), bits);
  const std::int32_t ones[] = {0, 64, 69};
  EXPECT_EQ(table.FindPattern(table.packed(ones)), 0);
}

TEST_F(DistributionTableTest, EveryPatternIsFoundAtTheFirstOfItsEqualsAsALinearSearchFindsIt) {
  // Many patterns of 13 bits drawn from a few, so most repeat; characters other than '1' are zeros.
  std::mt19937 random(5);
  std::vector<std::string> patterns;
  std::string data;
  for (int i = 0; i < 3000; ++i) {
    std::string bits(13, '0');
    for (char& c : bits) c = random() % 3 == 0 ? '1' : random() % 2 == 0 ? '0' : '2';
    patterns.push_back(i % 4 == 0 || patterns.size() < 10 ? bits : patterns[random() % patterns.size()]);
    data += patterns.back() + (i % 7 == 0 ? "\n" : " ");
  }
  const auto table = load("13 3000\n" + data);
  ASSERT_EQ(table.count(), 3000);
  const auto asRead = [](std::string bits) {
    for (char& c : bits) c = c == '1' ? '1' : '0';
    return bits;
  };
  for (std::int32_t i = 0; i < 3000; ++i) {
    std::vector<std::int32_t> ones;
    for (std::int32_t j = 0; j < 13; ++j)
      if (patterns[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == '1') ones.push_back(j);
    std::int32_t first = 0;
    while (asRead(patterns[static_cast<std::size_t>(first)]) != asRead(patterns[static_cast<std::size_t>(i)])) ++first;
    ASSERT_EQ(table.FindPattern(table.packed(ones)), first) << i;
    EXPECT_EQ(pattern(table, i), asRead(patterns[static_cast<std::size_t>(i)]));
  }
  const std::int32_t all[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const bool allOnesStored = std::find(patterns.begin(), patterns.end(), std::string(13, '1')) != patterns.end();
  EXPECT_EQ(table.FindPattern(table.packed(all)).has_value(), allOnesStored);
}

TEST_F(DistributionTableTest, ReadingStopsAtTheEndOfTheFileWithTheCompletePatterns) {
  const auto table = load("4 3\n1000 0100 01");
  EXPECT_EQ(table.length(), 4);
  EXPECT_EQ(table.count(), 2);
}

TEST_F(DistributionTableTest, AHeaderOutsideTheBoundsGivesAnEmptyTable) {
  for (const std::string header : {"0 2\n", "100001 1\n", "3 -1\n", "3 100001\n", "three 2\n"}) {
    SCOPED_TRACE(header);
    const auto table = load(header + "101 011");
    EXPECT_EQ(table.count(), 0);
  }
  writeFile(engineSettings.distributionFileName, "no comment section 3 1 101");
  engine::DistributionTable table;
  table.load();
  EXPECT_EQ(table.count(), 0);
}

}  // namespace
