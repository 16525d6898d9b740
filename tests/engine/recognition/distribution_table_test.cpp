#include "engine/recognition/distribution_table.h"

#include <gtest/gtest.h>

#include <string>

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
