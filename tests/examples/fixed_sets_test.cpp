/*
 * Checks the generators that write fixed or deterministic example files: the XOR sets, the
 * shifter's user distribution, the dynamic system and the Markov chain. Each test works in an
 * ExampleDirectory, runs a generator, reads the file back with Contents and compares whole texts,
 * selected lines or byte ranges with expected values. The dynamic system and Markov chain tests
 * also check which line-break and symmetry settings a generator stores, and that a file that
 * cannot be opened makes it return 1 before storing any. Tests that depend on the random generator
 * rerun in a fresh process.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "example_files.h"
#include "examples/distribution_text.h"
#include "examples/dynamic_system.h"
#include "examples/markov_chain.h"
#include "examples/shifter.h"
#include "examples/xor_sets.h"
#include "fresh_process.h"

namespace {

// Shared by the XOR2 and XOR3 training texts, between their comment and their vector count.
const std::string kConversion =
    "Quentivar does not support pattern 0000... 00 and 1111..11. \n "
    "Therefore the following conversion is necessary:\n\n "
    "0 ---> 01\n1  ----> 10\n \n *\n \n ";

// One generator, the file it writes and the full text expected in it.
struct FixedFileCase {
  const char* name;
  int (*generate)();
  const char* file;
  std::string text;
};

TEST(XorSets, WriteTheirFixedTextsByteForByte) {
  const std::string xor2Block =
      "0101xx\n1001xx\n1010xx\n0110xx\n\n01xx01\n10xx10\n10xx01\n01xx10\nxx0101\nxx0110\nxx1001\nxx1010\n";
  const std::string xor3Block = "010101xx\n010110xx\n0110xx10\n0110xx01\n10xx0110\n10xx1001\nxx110101\nxx101010";
  const FixedFileCase cases[] = {
      {"XOR2 training", GenerateXor2Trn, "example1.trn",
       " *\nXor patterns: \n0,0:0\n1,0:1\n1,1:0\n0,1:1\n" + kConversion + "6\n010101\n100110\n101001\n011010"},
      {"XOR2 retraining", GenerateXor2Rtn, "example1.rtn",
       " * No retraining file is necessary for XOR2  * \n\n 6 \n 000000"},
      {"XOR2 recognition", GenerateXor2Rec, "example1.rec",
       "*\n\n XOR2 Recognition file. \n\n Note: After you train and recognition, part of the data \n "
       " is still in data buffer. If you do not see the output file, \n click run/recognition again to squeeze "
       "data out.\n \n XOR2:\n 0,0:0 \n 1,0:1 \n 1,1:0 \n 0,1:1 \n *\n\n\n " +
           xor2Block + "\n\n\n" + xor2Block},
      {"XOR3 training", GenerateXor3Trn, "example1.trn",
       "*\n3 bits XOR\n Input\tOutput\n000\t0\n001\t1\n010\t1\n011\t0\n100\t1\n101\t0\n110\t0\n111\t1\n\n" +
           kConversion +
           "8\n01010101\n01011010\n01100110\n01101001\n10010110\n10011001\n10110101\n10101010"},
      {"XOR3 retraining", GenerateXor3Rtn, "example1.rtn",
       " * No retraining file is necessary for XOR3  * \n\n 8 \n 00000000"},
      {"XOR3 recognition", GenerateXor3Rec, "example1.rec",
       "*\n\n XOR3 Recognition file. \n\n Note: After you Run/Train and Run/Recognition, part of the data \n "
       " is still in data buffer. If you do not see the output file, \n click run/Recognition again to squeeze "
       "data out.\n \n*\n\n" +
           xor3Block + "\n\n" + xor3Block + "\n\n\n" + xor3Block + "\n\n" + xor3Block},
  };
  ExampleDirectory directory;
  // All cases write example1 names, so each file is read right after its generator, before the
  // next case overwrites it.
  for (const FixedFileCase& c : cases) {
    ASSERT_EQ(c.generate(), 0) << c.name;
    EXPECT_EQ(Contents(c.file), OnDisk(c.text)) << c.name;
  }
}

// Lines 1 to 14 of every user-distribution text of the shifter.
std::string DistributionExplanation() {
  // Every line is padded with the blanks the generator writes, so these fourteen lines must match
  // byte for byte.
  return "*\n\nUser Distribution Data File \nFormat:" + std::string(22, ' ') + "\n1. Comment Section;" +
         std::string(13, ' ') + "\n2. M N" + std::string(29, ' ') + "\n3. User Distribution data" +
         std::string(13, ' ') + "\n" + std::string(41, ' ') + "\nExplanation:" + std::string(22, ' ') +
         "\nM -- the number of output neurons,   \n\t\tit must agree with the recognition data. \n"
         "N -- the number of configurations," +
         std::string(8, ' ') + "\n      Any thing after N will be ignored      \n" + std::string(47, ' ') + "\n";
}

TEST(ShifterDistribution, TwoGroupsWriteTheDefaultTextWithItsTrailingBlanks) {
  ExampleDirectory directory;
  ASSERT_EQ(GenerateShifterData(2, ShifterFile::Distribution), 0);
  const char* patterns[] = {"100100", "100010", "100001", "010100", "010010", "010001", "001100", "001010", "001001"};
  const int blanks[] = {31, 34, 37, 40, 43, 46, 49, 30, 33};
  // Two groups give 6 bits and 9 = 3 x 3 patterns; the first three bits change slowest, and each
  // pattern line ends in its own count of blanks.
  std::string text = DistributionExplanation() + "Example: 2N1C Shifter User Distribution" + std::string(11, ' ') +
                     "\n*" + std::string(52, ' ') + "\n6 9" + std::string(53, ' ') + "\n";
  for (int j = 0; j < 9; ++j) text += patterns[j] + std::string(blanks[j], ' ') + "\n";
  EXPECT_EQ(Contents("example1.usd"), OnDisk(text));
}

// The pattern lines of a distribution file, blanks removed.
std::vector<std::string> PatternLines(const std::string& bytes, int skip) {
  std::istringstream in(bytes);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Cutting at the first blank also drops the trailing carriage return; a line with no blank
    // would keep it, as find then gives npos.
    if (skip-- > 0) continue;
    lines.push_back(line.substr(0, line.find(' ')));
  }
  return lines;
}

TEST(ShifterDistribution, ThreeAndFourGroupsRunTheLowGroupsFastestAndTheHighOnesSlowest) {
  ExampleDirectory directory;
  ASSERT_EQ(GenerateShifterData(3, ShifterFile::Distribution), 0);
  std::string bytes = Contents("example1.usd");
  EXPECT_NE(bytes.find("\r\n3N1C Shifter User Distribution           \r\n*"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n9 27" + std::string(53, ' ') + "\r\n"), std::string::npos);
  // The 17 skipped lines are the 14 explanation lines, the title, the star line and the M N line.
  std::vector<std::string> lines = PatternLines(bytes, 17);
  ASSERT_EQ(lines.size(), 27u);
  // With three groups, index 1 changes the second group, index 3 the first and index 9 the third.
  EXPECT_EQ(lines[1], "100010100");
  EXPECT_EQ(lines[3], "010100100");
  EXPECT_EQ(lines[9], "100100010");
  EXPECT_EQ(lines[26], "001001001");

  ASSERT_EQ(GenerateShifterData(4, ShifterFile::Distribution), 0);
  bytes = Contents("example1.usd");
  EXPECT_NE(bytes.find("\r\n  4N1C Shifter User Distribution           \r\n"), std::string::npos);
  lines = PatternLines(bytes, 17);
  ASSERT_EQ(lines.size(), 81u);
  // With four groups, index 9 changes the third group and index 27 the fourth, the slowest.
  EXPECT_EQ(lines[9], "100100010100");
  EXPECT_EQ(lines[27], "100100100010");
  EXPECT_EQ(lines[80], "001001001001");
  // Counting back from the end: 2 bytes of CR LF, 33 blanks, then the 12 bits of the last pattern.
  EXPECT_EQ(bytes.substr(bytes.size() - 2 - 33 - 12, 12), "001001001001") << "pattern 80 takes 8 mod 9 blanks";
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  // Drops the last character, the carriage return of a CR LF break; for an empty line the count
  // wraps and substr keeps it empty.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  return lines;
}

TEST(DynamicSystem, TheTrainingFileHoldsTheTrajectoryAndSixtyWindows) {
  ExampleDirectory directory;
  ASSERT_EQ(GenerateDynamicSystemTrn(), 0);
  const std::vector<std::string> lines = Lines(Contents("example1.trn"));
  // 19 lines of comment, 70 states, the end of the comment and the count.
  ASSERT_EQ(lines.size(), 19u + 70 + 8 + 60);
  EXPECT_EQ(lines[19], " 1  0  0");
  EXPECT_EQ(lines[20], "1  1  0");
  EXPECT_EQ(lines[23], "0  4  2");
  EXPECT_EQ(lines[24], "6  0  4");
  EXPECT_EQ(lines[88], "6  4  1") << "state 69";
  EXPECT_EQ(lines[89], " ");
  // 210 equals the 30 fields of 7 bits in each window, which writes every field as 7 bits and a
  // blank, hence 30 x 8 characters.
  EXPECT_EQ(lines[95], "210");
  // Index 97 = 19 + 70 + 8 is the first window; it starts with state 1, (1, 0, 0).
  const std::string firstWindow = lines[97];
  EXPECT_EQ(firstWindow.substr(0, 48), "0000001 1000000 1000000 0000001 0000001 1000000 ");
  EXPECT_EQ(firstWindow.size(), 30u * 8);
  // The last window covers states 59 to 68 and ends with (4, 6, 3).
  EXPECT_EQ(lines.back().substr(27 * 8), "0001111 0111111 0000111 ");
}

TEST(DynamicSystem, TheRecognitionFileHoldsTwoEqualVectorsOfStatesSixtyToSixtyEight) {
  ExampleDirectory directory;
  ASSERT_EQ(GenerateDynamicSystemRec(), 0);
  const std::string bytes = Contents("example1.rec");
  // Nine lines of three fields, then a line of three x fields; the file ends with this vector
  // twice.
  const std::string vector =
      " 0111111 0001111 0000011 \r\n 0011111 0111111 0001111 \r\n 0000001 0011111 0000001 \r\n"
      " 1000000 0000001 1000000 \r\n 0000001 1000000 0000001 \r\n 0000011 0000001 1000000 \r\n"
      " 0000111 0000011 0000001 \r\n 0111111 0000111 0000011 \r\n 0001111 0111111 0000111 \r\n"
      " xxxxxxx xxxxxxx xxxxxxx\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - 2 * vector.size()), vector + vector);
  // Anchors the end of the comment text and the start of the first vector.
  EXPECT_NE(bytes.find("775.\r\n\r\n \r\n * \r\n 0111111"), std::string::npos);
}

TEST(DynamicSystem, TheDistributionStoresItsBreaksOnlyWhenTheFileOpened) {
  ExampleDirectory directory;
  engineSettings.symmetryType = 13;
  engineSettings.distributionFileName = "missing/example1.usd";
  // A path in a missing directory makes the generator return 1 and store no settings.
  EXPECT_EQ(GenerateDynamicSystemUsd(), 1);
  EXPECT_EQ(engineSettings.line2Start, -1);
  EXPECT_EQ(engineSettings.symmetryStart, -2);

  engineSettings.distributionFileName = "example1.usd";
  ASSERT_EQ(GenerateDynamicSystemUsd(), 0);
  EXPECT_EQ(engineSettings.line2Start, 21);
  EXPECT_EQ(engineSettings.line5Start, 84);
  EXPECT_EQ(engineSettings.lineWidth, 21);
  // A successful run also sets the symmetry fields to -1 and leaves the type as it was.
  EXPECT_EQ(engineSettings.symmetryStart, -1);
  EXPECT_EQ(engineSettings.yDimension, -1);
  EXPECT_EQ(engineSettings.symmetryType, 13) << "left alone";
  const std::vector<std::string> lines = Lines(Contents("example1.usd"));
  ASSERT_EQ(lines.size(), 23u + 343);
  // Width 21 is three 7-bit fields; the 343 = 7 x 7 x 7 entries start at index 23, each coordinate
  // running from 0 to 6 with the last changing fastest.
  EXPECT_EQ(lines[21], "21     343");
  EXPECT_EQ(lines[23], "1000000 1000000 1000000 ");
  EXPECT_EQ(lines[24], "1000000 1000000 0000001 ");
  EXPECT_EQ(lines.back(), "0111111 0111111 0111111 ") << "z of 6 too";
}

TEST(MarkovChain, TheFirstStepDrawsNothingAndEachLaterStepTwo) {
  if (testing_support::RerunInAFreshProcess()) return;
  ExampleDirectory directory;
  engineSettings.trainingFileName = "missing/example1.trn";
  // The missing directory makes it return 1 before lineWidth is touched.
  EXPECT_EQ(GenerateMarkovChainTrn(), 1);
  EXPECT_EQ(engineSettings.lineWidth, -1) << "nothing stored before the open";

  engineSettings.trainingFileName = "example1.trn";
  ASSERT_EQ(GenerateMarkovChainTrn(), 0);
  EXPECT_EQ(engineSettings.line2Start, 35);
  EXPECT_EQ(engineSettings.line5Start, 140);
  EXPECT_EQ(engineSettings.lineWidth, 35);
  EXPECT_EQ(engineSettings.xDimension, -1);
  const std::vector<std::string> lines = Lines(Contents("example1.trn"));
  // 26 lines of comment, 20,000 states, the end of the comment and the count.
  ASSERT_EQ(lines.size(), 26u + 20000 + 8 + 19995);
  // State 1 without a draw; state 2 with both branches (346 and 130 leave 1
  // modulo 3); state 3 with only the branch of s (10982 leaves 2, 1090 1).
  EXPECT_EQ(lines[26], "1  0  0   0   0");
  EXPECT_EQ(lines[27], "1  1  0   1   0");
  EXPECT_EQ(lines[28], "2  1  2   3   1");
  EXPECT_EQ(lines[29], "5  2  1   0   0");
  // 175 equals 25 fields of 7 bits, five states of five values, and each window writes them as 25
  // x 8 characters.
  EXPECT_EQ(lines[26 + 20000 + 6], "175");
  const std::string& firstWindow = lines[26 + 20000 + 8];
  EXPECT_EQ(firstWindow.size(), 25u * 8);
  EXPECT_EQ(firstWindow.substr(0, 80),
            "0000001 1000000 1000000 1000000 1000000 0000001 0000001 1000000 0000001 1000000 ");
}

TEST(MarkovChain, TheDistributionListsEveryStateAndTheRecognitionOneVector) {
  ExampleDirectory directory;
  ASSERT_EQ(GenerateMarkovChainUsd(), 0);
  const std::vector<std::string> lines = Lines(Contents("example1.usd"));
  // The distribution lists 3675 entries of five 7-bit fields, width 35, after 30 lines of header.
  ASSERT_EQ(lines.size(), 30u + 3675);
  EXPECT_EQ(lines[28], "35     3675");
  EXPECT_EQ(lines[30], "1000000 1000000 1000000 1000000 1000000 ");
  EXPECT_EQ(lines[31], "1000000 1000000 1000000 1000000 0000001 ");
  EXPECT_EQ(lines.back(), "0111111 0111111 0001111 0001111 0000011 ");

  ASSERT_EQ(GenerateMarkovChainRec(), 0);
  const std::string bytes = Contents("example1.rec");
  EXPECT_NE(bytes.find("77553.\r\n\r\n\r\n * \r\n\r\n  0111111 1000000 1000000 0000001 1000000 \r\n"),
            std::string::npos);
  // The single recognition vector ends with five x fields: 5 x 8 characters plus CR LF make the
  // last 42 bytes.
  EXPECT_EQ(bytes.substr(bytes.size() - 42), " xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx\r\n");
}

}  // namespace
