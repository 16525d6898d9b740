/*
 * Checks engine::DistributionTable, which loads patterns from the file named in
 * engineSettings.distributionFileName. The file holds a comment section between two stars, then a
 * header giving pattern length and count, then the patterns. appendPattern writes a stored pattern
 * back as text. packed turns a list of one-positions into a key, and FindPattern returns the index
 * of the first stored pattern equal to that key, or nullopt. Long patterns extend past positions
 * 64 and 128, and results are compared against a plain linear search.
 */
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
    // Prepends a closed comment section, so afterComment starts where the header is read.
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
  // The header "0x3" is read with a base prefix and gives length 3. Four patterns are read and the
  // trailing "0000" is never reached. Patterns 0 and 2 are both "101", so the first of them, index
  // 0, is the one found.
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
  // The ones lie on both sides of position 64, so the part of the pattern beyond the first 64
  // positions must also be kept.
  bits[0] = bits[64] = bits[69] = '1';
  const auto table = load("70 1\n" + bits);
  ASSERT_EQ(table.count(), 1);
  EXPECT_EQ(pattern(table, 0), bits);
  const std::int32_t ones[] = {0, 64, 69};
  EXPECT_EQ(table.FindPattern(table.packed(ones)), 0);
}

// Patterns of `length` characters drawn from a few, so most repeat: a new
// one differs from an earlier one only from character `changesFrom` on (the
// later words of a long pattern); characters other than '1' are zeros.
std::vector<std::string> RepeatingPatterns(std::size_t length, std::size_t changesFrom, int count, unsigned seed) {
  std::mt19937 random(seed);
  // Draws '1' with probability one third, otherwise '0' or '2' equally. The '2's check that any
  // character other than '1' is stored as zero.
  const auto draw = [&random] { return random() % 3 == 0 ? '1' : random() % 2 == 0 ? '0' : '2'; };
  std::vector<std::string> patterns;
  std::string first(length, '0');
  for (char& c : first) c = draw();
  patterns.push_back(first);
  for (int i = 1; i < count; ++i) {
    std::string bits = patterns[random() % patterns.size()];
    // Until ten patterns exist, and after that at every fourth one, the copy gets a fresh tail
    // from changesFrom on. The other patterns repeat an earlier pattern exactly.
    if (i % 4 == 0 || patterns.size() < 10) {
      for (std::size_t j = changesFrom; j < length; ++j) bits[j] = draw();
    }
    patterns.push_back(bits);
  }
  return patterns;
}

TEST_F(DistributionTableTest, EveryPatternIsFoundAtTheFirstOfItsEqualsAsALinearSearchFindsIt) {
  struct Case {
    std::size_t length;
    std::size_t changesFrom;
    int count;
  };
  // Short patterns, and long ones whose first word, or first two, are alike.
  for (const Case c : {Case{13, 0, 3000}, Case{64, 0, 500}, Case{65, 64, 500}, Case{130, 64, 500},
                       Case{200, 128, 500}}) {
    SCOPED_TRACE(c.length);
    const std::vector<std::string> patterns = RepeatingPatterns(c.length, c.changesFrom, c.count, 5);
    std::string data;
    // A newline after every seventh pattern, starting with the first, checks that line breaks
    // separate patterns as blanks do.
    for (std::size_t i = 0; i < patterns.size(); ++i) data += patterns[i] + (i % 7 == 0 ? "\n" : " ");
    const auto table = load(std::to_string(c.length) + " " + std::to_string(c.count) + "\n" + data);
    ASSERT_EQ(table.count(), c.count);
    const auto asRead = [](std::string bits) {
      for (char& c : bits) c = c == '1' ? '1' : '0';
      return bits;
    };
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      std::vector<std::int32_t> ones;
      for (std::size_t j = 0; j < c.length; ++j)
        if (patterns[i][j] == '1') ones.push_back(static_cast<std::int32_t>(j));
      std::size_t first = 0;
      while (asRead(patterns[first]) != asRead(patterns[i])) ++first;
      ASSERT_EQ(table.FindPattern(table.packed(ones)), static_cast<std::int32_t>(first)) << i;
      EXPECT_EQ(pattern(table, static_cast<std::int32_t>(i)), asRead(patterns[i]));
    }
    std::vector<std::int32_t> all(c.length);
    for (std::size_t j = 0; j < c.length; ++j) all[j] = static_cast<std::int32_t>(j);
    const bool allOnesStored = std::find_if(patterns.begin(), patterns.end(), [&](const std::string& bits) {
                                 return asRead(bits) == std::string(c.length, '1');
                               }) != patterns.end();
    // The all-ones key is found only when some stored pattern reads as all ones.
    EXPECT_EQ(table.FindPattern(table.packed(all)).has_value(), allOnesStored);
  }
}

TEST_F(DistributionTableTest, ReadingStopsAtTheEndOfTheFileWithTheCompletePatterns) {
  // The header promises 3 patterns, but the third has only two characters, so only the two
  // complete ones are kept.
  const auto table = load("4 3\n1000 0100 01");
  EXPECT_EQ(table.length(), 4);
  EXPECT_EQ(table.count(), 2);
}

TEST_F(DistributionTableTest, AHeaderOutsideTheBoundsGivesAnEmptyTable) {
  // The rejected headers are a length of 0 or 100001, a count of -1 or 100001, and a length that
  // is not a number.
  for (const std::string header : {"0 2\n", "100001 1\n", "3 -1\n", "3 100001\n", "three 2\n"}) {
    SCOPED_TRACE(header);
    const auto table = load(header + "101 011");
    EXPECT_EQ(table.count(), 0);
  }
  // Without the opening star the header is never read, so the table stays empty.
  writeFile(engineSettings.distributionFileName, "no comment section 3 1 101");
  engine::DistributionTable table;
  table.load();
  EXPECT_EQ(table.count(), 0);
}

}  // namespace
