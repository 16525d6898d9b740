/*
 * Compares the files the segment counter and shifter write, and the bits RandomBit returns, with
 * results worked out beforehand, byte for byte. Each expected text is built with plain "\n" and
 * passed through OnDisk before the comparison. The line positions the generators store in
 * engineSettings are checked alongside each file. The tests depend on how many draws each
 * generator takes, so a change in that number shifts every later expected value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings.h"
#include "engine/store/random_generator.h"
#include "example_files.h"
#include "examples/random_bit.h"
#include "examples/segment_counter.h"
#include "examples/settings.h"
#include "examples/shifter.h"
#include "fresh_process.h"

// Each test case runs again in a process of its own, so every case sees the
// shared random sequence from its start. The expected vectors were worked out
// from the generators' descriptions with the sequence's first draws (346,
// 130, 10982, 1090, 11656, ...).

namespace {

using testing_support::RerunInAFreshProcess;

// A counter vector of 160 neurons as the file breaks it: the class field,
// then 40 input bits a line, and the "\n  " ending of a length that is a
// multiple of 40.
std::string CounterRow(const std::string& row) {
  // A 160-bit row, for example, gives four 40-bit pieces, each followed by "\n  ", and a final
  // "\n" ends the vector.
  std::string text;
  for (std::size_t i = 0; i < row.size(); i += 40) text += row.substr(i, 40) + "\n  ";
  return text + "\n";
}

// Only the tail differs between the two kinds. The training text ends " \n\n*\n " and the caller
// appends "160\n\n"; the recognition text ends with an extra line break and has no count line.
std::string CounterComment(const std::string& title, bool recognition) {
  return " * \n" + title + "\n  " + "\n This example count the number of segments " +
         "\n For example, 111100111 has two segment: 1111 and 111" + "\n The class-vector has 40 bits:" +
         "\n\t  10000000   : no segment " + "\n\t  01000000   :  1 segment " + "\n\t  00100000   :  2 segments " +
         "\n\t  00010000   :  . . .   " + (recognition ? " \n\n*\n\n " : " \n\n*\n ");
}

// Twelve training vectors with the gap bound shrinking after each one
// (24, 15, 9, 5, then 4), then a recognition file whose bound starts at 24
// again.
const std::vector<std::string> kTrainingRows = {
    "0010000000000000000000000000000000000000000000000000000111111111111111000000000000000000000011111111111111111111111111111000000000000000000000000000000000000000",
    "0001000000000000000000000000000000000000000000000111111111111100000000000000011111111111111111111110000000000000000001111111111111111111111111000000000000000000",
    "0001000000000000000000000000000000000000000000000000011111111111110000000000000000000111111111111111000000000000000000000000001111111111111110000000000000000000",
    "0001000000000000000000000000000000000000000000000111110000000000000000000111111111111100000000000000000000001111111111111111111100000000000000000000000000000000",
    "0001000000000000000000000000000000000000000000001111111100000000000000000111111111111111000000000000000000001111111111111111111000000000000000000000000000000000",
    "0000100000000000000000000000000000000000000000011111100000000000011111111111111111100000000000111111111111110000000000000000011111111111111000000000000000000000",
    "0000100000000000000000000000000000000000000001111100000000000000111111111111111111110000000000000000001111111111111111111000000000000000000000111111111111000000",
    "0000100000000000000000000000000000000000000000001111100000000000111111111111111111110000000000000000111111111111111000000000000001111111111111110000000000000000",
    "0000100000000000000000000000000000000000000000011111110000000000000000111111111111110000000000000000001111111111111111100000000000000011111111111111100000000000",
    "0000100000000000000000000000000000000000000001111100000000000000000001111111111111111100000000000000011111111111110000000000000000001111111111111111100000000000",
    "0000100000000000000000000000000000000000000000111111000000000000000000000011111111110000000000000000001111111111111111111110000000000000000011111111111100000000",
    "0000100000000000000000000000000000000000000000001111110000000000001111111111111110000000000000111111111111000000000000001111111111111100000000000000000000000000",
};
// Each recognition row opens with 40 x for the class field and is followed by 120 drawn bits.
const std::vector<std::string> kRecognitionRows = {
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx000001111111111111111100000000000000000000000000000000000011111111111111111111111111111111111111000000000000000000000000",
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx000000000000000000011111111111111111100000000000000000000000000111111111111111100000000000000000000000000000000000000000",
};

TEST(SegmentCounterFromStartUp, WritesTheWorkedOutVectorsAndRestartsTheGapBoundInEachFile) {
  if (RerunInAFreshProcess()) return;
  ExampleDirectory directory;
  // The counts match the twelve and two rows in the tables above.
  exampleSettings.trainingVectorCount = 12;
  exampleSettings.recognitionPatternCount = 2;
  ASSERT_EQ(GenerateCounterTrn(), 0);
  ASSERT_EQ(GenerateCounterRec(), 0);

  std::string training = CounterComment(" 1-D Segment Counter, Training Data File ", false) + "160\n\n";
  for (const std::string& row : kTrainingRows) training += CounterRow(row);
  EXPECT_EQ(Contents("example1.trn"), OnDisk(training));

  std::string recognition = CounterComment(" 1-D Segment Counter, Recognition Data File ", true);
  for (const std::string& row : kRecognitionRows) recognition += CounterRow(row);
  EXPECT_EQ(Contents("example1.rec"), OnDisk(recognition));
  // The counter stores 40 for both the second line's start and the line width.
  EXPECT_EQ(engineSettings.line2Start, 40);
  EXPECT_EQ(engineSettings.lineWidth, 40);
}

TEST(ShifterFromStartUp, OneGroupTrainingVectorsBreakAfterTheClassAndTheInput) {
  if (RerunInAFreshProcess()) return;
  ExampleDirectory directory;
  exampleSettings.trainingVectorCount = 2;
  ASSERT_EQ(GenerateShifterData(1, ShifterFile::Training), 0);
  // Class 010 copies the input; class 100 rotates it left by one place.
  EXPECT_EQ(Contents("example1.trn"), OnDisk(" * \n shifter, Training Data File \n *\n 33\n\n"
                                             "010\t000001000000010\n\t000001000000010\n"
                                             "100\t101000000110010\n\t010000001100101\n"));
  // The input starts after the 3-bit class field, at 3, and the output starts at 3 + 15 = 18.
  // There is no fourth line.
  EXPECT_EQ(engineSettings.line2Start, 3);
  EXPECT_EQ(engineSettings.line3Start, 18);
  EXPECT_EQ(engineSettings.line4Start, -1);
}

TEST(ShifterFromStartUp, TwoGroupEnumerativeVectorsOpenTenBitsAcrossTheBlockBoundary) {
  if (RerunInAFreshProcess()) return;
  ExampleDirectory directory;
  exampleSettings.shifterBits = 8;
  // With 8 bits per block, the breaks fall after the 6-bit class field and after each 8-bit block,
  // at 6, 14 and 22. The ten x are the whole first block plus the first 2 bits of the next.
  exampleSettings.shifterNeuronCount = 19;
  exampleSettings.recognitionPatternCount = 1;
  ASSERT_EQ(GenerateShifterData(2, ShifterFile::RecognitionEnumerative), 0);
  EXPECT_EQ(Contents("example1.rec"), OnDisk(" * \n Shifter: Recognition Data File \n *\n\n"
                                             "010010\n\txxxxxxxx\n\txx100011\n\t11100011\n"));
  EXPECT_EQ(engineSettings.line2Start, 6);
  EXPECT_EQ(engineSettings.line3Start, 14);
  EXPECT_EQ(engineSettings.line4Start, 22);
  EXPECT_EQ(engineSettings.lineWidth, -1);
}

TEST(ShifterFromStartUp, AFileTakesGroupsPlusBitsDrawsPerVectorWhateverItsKind) {
  if (RerunInAFreshProcess()) return;
  ExampleDirectory directory;
  exampleSettings.recognitionPatternCount = 3;
  ASSERT_EQ(GenerateShifterData(4, ShifterFile::RecognitionOneClass), 0);
  // This holds only if a one-class recognition file takes exactly groups plus bits draws per
  // vector. One more or one fewer draw would make this call return a different value.
  EXPECT_EQ(engine::randomNext(), 19042) << "3 x (4 + 15) draws, then the 58th";
  // A four-group one-class recognition file sets lineWidth to 15.
  EXPECT_EQ(engineSettings.lineWidth, 15);
}

TEST(RandomBitFromStartUp, TheDensityFollowsTheShifterBitsAtEachBound) {
  if (RerunInAFreshProcess()) return;
  ExampleDirectory directory;
  // m = 2, 3, 3, 5, 5, 10, 10, 12, 2, 12 against the draws 346, 130, 10982,
  // 1090, 11656, 7117, 17595, 6415, 22948, 31126.
  const std::uint32_t bits[] = {10, 11, 20, 21, 40, 41, 100, 101, 0, 4294967295u};
  std::string drawn;
  for (std::uint32_t n : bits) {
    exampleSettings.shifterBits = n;
    // Each call consumes one draw, so the character appended depends both on its bound and on its
    // place in the sequence.
    drawn += RandomBit();
  }
  EXPECT_EQ(drawn, "1001000010");
}

}  // namespace
