/*
 * Checks the recognition drivers end to end, text for text. Each case trains the pattern store,
 * writes the recognition and user-distribution files, runs one kv_ driver and compares the whole
 * output file, with CR LF line ends, against the exact expected text. Before each test the fixture
 * trains four patterns at N = 20 and writes three vectors and a four-row distribution. Most
 * drivers need kv_OpenOutputFile before them and kv_CloseOutputFile after them, while
 * kv_RecognizeUserAll opens and closes its own file. Later tests cover line breaking, long
 * sections, energy ceilings and the result codes 1, 2, 3 and 4.
 */
#include "engine/recognition/recognition_drivers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/data_file_tests.h"
#include "engine/files/output_file.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "recognition_test_files.h"

namespace {

// Every driver run that gets past its checks writes this once before anything else; failed runs
// write nothing, so their output stays empty.
const std::string kSeparator = "\n ---------------------------- \n";

// N = 20, so a pattern lying inside a candidate weighs 16, 8, 4, 2, 1 for the
// distances 0 to 4. The stored patterns are {0,1,10}, {0,1,11}, {0,1,10,11}
// and {5}.
const std::vector<std::string> kTrainingVectors = {
    "11000000001000000000",
    "11000000000100000000",
    "11000000001100000000",
    "00000100000000000000",
};

// R1: section 8..11; R2: section 8..10 with 11 a '0'; R3: no section.
const std::string kR1 = "11000000xxxx00000000";
const std::string kR2 = "11000000xxx000000000";
const std::string kR3 = "11000000001100000000";

// Output patterns 1000, 0010, 0011 and a second 0010.
const std::string kDistribution = "4 4\n1000 0010\n0011 0010\n";

class RecognitionDriversTest : public EngineFilesTest {
 protected:
  // Training comes before the files so every driver sees the four patterns; the distribution text
  // gets a one-line comment section before its size line and rows.
  void SetUp() override {
    EngineFilesTest::SetUp();
    train(20, kTrainingVectors);
    writeRecognition(kR1 + "\n" + kR2 + "\n" + kR3 + "\n");
    writeFile(engineSettings.distributionFileName, "*outputs*\n" + kDistribution);
  }

  // Closing here keeps a stream left open by a failed assertion from making the next test's
  // kv_OpenOutputFile give 1.
  void TearDown() override {
    kv_CloseOutputFile();
    EngineFilesTest::TearDown();
  }

  // Runs a driver on the output file opened afresh; its result and output.
  std::string run(int (*driver)(int), int argument, int expectedResult = 0) {
    // EXPECT rather than ASSERT still returns the output after a failed open or an unexpected
    // code. Closing before reading leaves the stream free for the next run() in the same test.
    EXPECT_EQ(kv_OpenOutputFile(), 0);
    EXPECT_EQ(driver(argument), expectedResult);
    kv_CloseOutputFile();
    return output();
  }
};

// One driver call and the text it must write after the leading separator; the strings use "\n",
// which crlf turns into CR LF before comparing.
struct ModeCase {
  const char* name;
  int (*driver)(int);
  int argument;
  std::string afterSeparator;
};

// Trailer after a best result whose weight several candidates share; 2 here, as when {0,1,10} and
// {0,1,11} both score 16 for R1.
const std::string kTies2 =
    " There are 2 Patterns found with equal weight \n More training for this pattern is suggested\n\n";
const std::string kNotClassified = " pattern can not be classified \n";

// For run recognition, filling R1 at position 10 holds {0,1,10} at distance 0 (16) and filling 11
// holds {0,1,11} (16), so the first is written with tie count 2. R2 cannot set 11, leaving 16 with
// count 1, and R3 has no section. With two neurons R1 takes {10,11}: {0,1,10,11} at distance 0
// plus two patterns at distance 1 give 16 + 8 + 8 = 32. '*' marks a candidate at least as heavy as
// the best so far, and only scoring candidates are listed.
const ModeCase kModeCases[] = {
    {"run recognition", kv_RunRecognition, 0,
     kR1 + "\n11000000001000000000  16  2\n\n" + kTies2 + "\n" +  //
         kR2 + "\n11000000001000000000  16  1\n\n\n" +            //
         kR3 + "\n" + kNotClassified + "\n"},
    {"one neuron, best", kv_Recognize1N1CBest, 0,
     kR1 + "\n11000000001000000000  16  2\n\n" + kTies2 + "\n" +  //
         kR2 + "\n11000000001000000000  16  1\n\n\n" +            //
         kR3 + "\n\n"},
    {"one neuron, all", kv_Recognize1N1CAll, 0,
     kR1 + "\n11000000001000000000\t16  *\n\n11000000000100000000\t16  *\n\n" + "11000000001000000000  16  2\n\n" +
         kTies2 + "\n" +                                                               //
         kR2 + "\n11000000001000000000\t16  *\n\n11000000001000000000  16  1\n\n\n" +  //
         kR3 + "\n\n"},
    {"two neurons, best", kv_Recognize2N1CBest, 0,
     kR1 + "\n11000000001100000000  32  1\n\n\n" +                   //
         kR2 + "\n11000000101000000000  8  2\n\n" + kTies2 + "\n" +  //
         kR3 + "\n\n"},
    {"two neurons, all: the running best spans the run", kv_Recognize2N1CAll, 0,
     kR1 + "\n11000000101000000000\t8  *\n\n11000000011000000000\t8  *\n\n" +
         "11000000100100000000\t8  *\n\n11000000010100000000\t8  *\n\n11000000001100000000\t32  *\n\n" +  //
         kR2 + "\n11000000101000000000\t8\n\n11000000011000000000\t8\n\n" +                               //
         kR3 + "\n"},
    {"three neurons, best", kv_Recognize3N1CBest, 0,
     kR1 + "\n11000000101100000000  16  2\n\n" + kTies2 + "\n" +  //
         kR2 + "\n11000000111000000000  4  1\n\n\n" +             //
         kR3 + "\n"},
    {"three neurons, all", kv_Recognize3N1CAll, 0,
     kR1 + "\n11000000111000000000\t4  *\n\n11000000110100000000\t4  *\n\n" +
         "11000000101100000000\t16  *\n\n11000000011100000000\t16  *\n\n" +  //
         kR2 + "\n11000000111000000000\t4\n\n" +                             //
         kR3 + "\n"},
    {"four neurons, best", kv_Recognize4N1CBest, 0, kR1 + "\n11000000111100000000  8  1\n\n" + kR2 + "\n" + kR3 + "\n"},
    {"four neurons, all", kv_Recognize4N1CAll, 0, kR1 + "\n11000000111100000000\t8  *\n\n" + kR2 + "\n" + kR3 + "\n"},
    {"general, all, binary numbers: the best starts afresh per vector", kv_RecognizeGeneralAll, 1,
     kR1 + "\n11000000001000000000\t16  *\n\n11000000101000000000\t8\n\n11000000011000000000\t8\n\n" +
         "11000000111000000000\t4\n\n11000000000100000000\t16  *\n\n11000000100100000000\t8\n\n" +
         "11000000010100000000\t8\n\n11000000110100000000\t4\n\n11000000001100000000\t32  *\n\n" +
         "11000000101100000000\t16\n\n11000000011100000000\t16\n\n" +                                       //
         kR2 + "\n11000000001000000000\t16  *\n\n11000000101000000000\t8\n\n11000000011000000000\t8\n\n" +  //
         kR3 + "\n"},
    {"general, best, binary numbers", kv_RecognizeGeneralBest, 1,
     kR1 + "\n11000000001100000000  32  1\n\n" +  //
         kR2 + "\n11000000001000000000  16  1\n\n" + kR3 + "\n" + kNotClassified},
    {"general, all, divisor 2: pairs then single neurons, a line after each", kv_RecognizeGeneralAll, 2,
     kR1 + "\n\n11000000101000000000\t8  *\n\n\n11000000011000000000\t8  *\n\n\n" +
         "11000000100100000000\t8  *\n\n\n11000000010100000000\t8  *\n\n\n11000000001100000000\t32  *\n\n\n" +
         "\n\n11000000001000000000\t16\n\n\n11000000000100000000\t16\n\n\n" +  //
         kR2 + "\n\n\n11000000001000000000\t16\n\n\n" +                        //
         kR3 + "\n"},
    {"general, best, divisor 2", kv_RecognizeGeneralBest, 2,
     kR1 + "\n11000000001100000000  32  1\n\n" +  //
         kR2 + "\n11000000001000000000  16  1\n\n" + kR3 + "\n" + kNotClassified},
    {"general, best, divisor 10: no candidates", kv_RecognizeGeneralBest, 10,
     kR1 + "\n" + kNotClassified + kR2 + "\n" + kNotClassified + kR3 + "\n" + kNotClassified},
    {"general, best, divisor 0 takes the binary numbers", kv_RecognizeGeneralBest, 0,
     kR1 + "\n11000000001100000000  32  1\n\n" +  //
         kR2 + "\n11000000001000000000  16  1\n\n" + kR3 + "\n" + kNotClassified},
    {"general, best, a negative divisor takes the binary numbers", kv_RecognizeGeneralBest, -3,
     kR1 + "\n11000000001100000000  32  1\n\n" +  //
         kR2 + "\n11000000001000000000  16  1\n\n" + kR3 + "\n" + kNotClassified},
    {"user defined, best: equal output patterns score only the first", kv_RecognizeUserBest, 0,
     kR1 + "\n11000000001000000000  16  2\n\n" + kTies2 + "\n" +                                         //
         kR2 + "\n Recognition data does not match user distribution data \n" + kNotClassified + "\n" +  //
         kR3 + "\n\n"},
    {"retrieval scores the vectors without x's only, without echo", kv_RetrieveImages, 0,
     "11000000001100000000\t32\n\n"},
};

// Every case reopens the output file through run(), so each comparison sees only that driver's
// text.
TEST_F(RecognitionDriversTest, EveryModeWritesItsExactLines) {
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.driver, c.argument), crlf(kSeparator + c.afterSeparator));
  }
}

// Called without run() because this driver opens and closes the output file itself. 0010 gets its
// vote from {0,1,10} and 0011 from {0,1,10,11}, both at distance 0. 1000 gets none, and the second
// 0010 row is not listed again.
TEST_F(RecognitionDriversTest, UserDefinedListingComesBetweenItsFixedLines) {
  EXPECT_EQ(kv_RecognizeUserAll(0), 0);
  EXPECT_EQ(output(), crlf(kSeparator + kR1 + "\n User defined output neural patterns: \n0010     16\n0011     16\n" +
                           " End of the Distribution \n11000000001000000000  16  2\n\n" + kTies2 + "\n" + kR2 +
                           "\n Recognition data does not match user distribution data \n" + kNotClassified + "\n" +
                           kR3 + "\n\n"));
}

// A user-defined listing case: the patterns to train, the distribution after its comment line, one
// recognition vector, and the text expected after the vector's echo.
struct ListingCase {
  const char* name;
  std::vector<std::string> training;  // N = 20; empty: the store as it is
  std::string distribution;
  std::string vector;
  std::string afterEcho;
};

const std::string kListingHead = " User defined output neural patterns: \n";
const std::string kListingEnd = " End of the Distribution \n";

// A stored pattern votes for the output pattern equal to its part inside the section, weighted by
// how many of the vector's ones outside the section it lacks. In the second case {0,1,10} lies
// inside 11000000001000000xx0 with inside part 00 at distance 0. The other patterns each need a
// '1' the vector lacks, so 00 gets 16 and the section is filled with zeros.
const ListingCase kListingCases[] = {
    {"no stored pattern projects onto an output pattern",
     {},
     "4 2\n1000 0100\n",
     kR1,
     kListingHead + kListingEnd + kNotClassified + "\n"},
    {"an inside part of zeros scores",
     {},
     "2 2\n00 11\n",
     "11000000001000000xx0",
     kListingHead + "00     16\n" + kListingEnd + "11000000001000000000  16  1\n\n\n"},
    {"an empty table", {}, "4 0\n1\n", kR1, kListingHead + kListingEnd + kNotClassified + "\n"},
    // Inside part 01 at distance 1 (weight 8); 11 at distances 2 and 3 (4 + 2).
    {"votes add up per output pattern",
     {"01111000000000000000", "11110000000000000000", "11100000000000000000"},
     "2 3\n01 10 11\n",
     "xx111100000000000000",
     kListingHead + "01     8\n11     6\n" + kListingEnd + "01111100000000000000  8  1\n\n\n"},
    // {10} lies 6 ones away (weight 0), {0..5,10} at distance 0: both vote for 10.
    {"a pattern first voted for with weight 0 is listed once",
     {"00000000001000000000", "11111100001000000000"},
     "2 1\n10\n",
     "1111110000xx00000000",
     kListingHead + "10     16\n" + kListingEnd + "11111100001000000000  16  1\n\n\n"},
};

// The store carries over from case to case unless a case trains its own patterns.
// kv_RecognizeUserAll starts the output file anew, so each comparison covers only its own case.
TEST_F(RecognitionDriversTest, UserDefinedListings) {
  for (const ListingCase& c : kListingCases) {
    SCOPED_TRACE(c.name);
    if (!c.training.empty()) train(20, c.training);
    writeFile(engineSettings.distributionFileName, "*outputs*\n" + c.distribution);
    writeRecognition(c.vector);
    EXPECT_EQ(kv_RecognizeUserAll(0), 0);
    EXPECT_EQ(output(), crlf(kSeparator + c.vector + "\n" + c.afterEcho));
  }
}

TEST_F(RecognitionDriversTest, EveryUserDefinedRunReadsTheDistributionFileAfresh) {
  writeRecognition(kR1);
  ASSERT_EQ(kv_RecognizeUserAll(0), 0);
  // Same size and time (as a rewrite within the file system's time step):
  // only reading the file again tells the change.
  const auto written = std::filesystem::last_write_time(engineSettings.distributionFileName);
  writeFile(engineSettings.distributionFileName, "*outputs*\n4 4\n1000 0011\n0010 0010\n");
  std::filesystem::last_write_time(engineSettings.distributionFileName, written);
  ASSERT_EQ(kv_RecognizeUserAll(0), 0);
  // The listing follows the new row order and 0011 now comes first, so the fill sets positions 10
  // and 11 and ties with 0010.
  EXPECT_EQ(output(), crlf(kSeparator + kR1 + "\n User defined output neural patterns: \n0011     16\n0010     16\n" +
                           " End of the Distribution \n11000000001100000000  16  2\n\n" + kTies2 + "\n"));
}

TEST_F(RecognitionDriversTest, LineBreaksInEchoAndResultLines) {
  // With width 0 there are no width breaks; only the second line start at 10 breaks the echo and
  // the result, each continuation following a tab.
  engineSettings.lineWidth = 0;
  engineSettings.line2Start = 10;
  writeRecognition(kR1);
  EXPECT_EQ(run(kv_RunRecognition, 0),
            crlf(kSeparator + "11000000xx\n\txx00000000\n1100000000\n\t1000000000  16  2\n\n" + kTies2 + "\n"));
  engineSettings.line2Start = 20;  // a line start at N breaks the result line before its energy
  EXPECT_EQ(run(kv_Recognize4N1CAll, 0), crlf(kSeparator + kR1 + "\n11000000111100000000\n\t\t8  *\n\n"));
}

TEST_F(RecognitionDriversTest, LineWidthBreaksEveryWidthPositions) {
  // Breaks come after positions 8 and 16, each continuation line starting with a tab.
  engineSettings.lineWidth = 8;
  engineSettings.line2Start = 8;
  writeRecognition(kR1);
  EXPECT_EQ(run(kv_Recognize4N1CBest, 0),
            crlf(kSeparator + "11000000\n\txxxx0000\n\t0000\n" + "11000000\n\t11110000\n\t0000  8  1\n\n"));
}

TEST_F(RecognitionDriversTest, TextBeforeTheFirstVectorIsPassedOver) {
  writeRecognition("vectors follow:\n" + kR2);
  EXPECT_EQ(kv_TestRecognitionFile(), 0);
  // The leading text line passes the file test; R2's three-position section gives four-neuron
  // recognition nothing to fill, so only its echo is written.
  EXPECT_EQ(run(kv_Recognize4N1CAll, 0), crlf(kSeparator + kR2 + "\n"));
}

TEST_F(RecognitionDriversTest, AnIncompleteLastVectorIsNotRead) {
  writeRecognition(kR3 + "\n0110");  // only the Run command reads a file without its test
  EXPECT_EQ(run(kv_RunRecognition, 0), crlf(kSeparator + kR3 + "\n" + kNotClassified + "\n"));
}

TEST_F(RecognitionDriversTest, LongSectionsFindTheirPair) {
  // N = 100 (a pattern lying inside at distance 0 weighs 32768); section 10..79.
  std::string trained(100, '0');
  trained[0] = trained[20] = trained[70] = '1';
  train(100, {trained, std::string(99, '0') + "1"});
  const std::string vector = "1" + std::string(9, '0') + std::string(70, 'x') + std::string(20, '0');
  writeRecognition(vector);
  // {0,20,70} lies inside the candidate {20,70} at distance 0 and {99} never does, so the pair 50
  // positions apart is the single best.
  EXPECT_EQ(run(kv_Recognize2N1CBest, 0), crlf(kSeparator + vector + "\n" + trained + "  32768  1\n\n\n"));
}

TEST_F(RecognitionDriversTest, BinaryNumbersVaryOnlyTheFirst30PositionsOfALongSection) {
  // Section 1..33: n runs to 2^30 - 1 and positions 31..33 stay '0'. {0,30}
  // lies inside n = 2^29 alone at distance 0; {0,31} never lies inside.
  std::string first(40, '0'), second(40, '0');
  first[0] = first[30] = '1';
  second[0] = second[32] = '1';
  train(40, {first, second});
  const std::string vector = "1" + std::string(33, 'x') + std::string(6, '0');
  writeRecognition(vector);
  // Only {0,30} ever scores, so that one candidate is written with tie count 1.
  EXPECT_EQ(run(kv_RecognizeGeneralBest, 1), crlf(kSeparator + vector + "\n" + first + "  1024  1\n\n"));
}

TEST_F(RecognitionDriversTest, EnergiesStopAtTheLargest32BitValue) {
  // 100,000 neurons: every pattern lying inside weighs up to 2,048,000,000, so
  // three of them pass 32 bits.
  std::string vector(100000, '0');
  vector[0] = '1';
  train(100000, {vector, vector, vector});
  std::string recognition = vector;
  recognition[1] = 'x';
  writeRecognition(recognition);
  // The stream stays open across the three calls, so their texts follow one another. General-all
  // with k = 1 writes only its echo, the first retrieval only its separator, and the second the
  // three copies' summed energy capped at 4294967295.
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  ASSERT_EQ(kv_RecognizeGeneralAll(1), 0);  // k = 1: no binary candidates
  ASSERT_EQ(kv_RetrieveImages(0), 0);       // no vector without x's
  writeRecognition(vector);
  ASSERT_EQ(kv_RetrieveImages(0), 0);
  kv_CloseOutputFile();
  EXPECT_EQ(output(), crlf(kSeparator + recognition + "\n" + kSeparator + kSeparator + vector + "\t4294967295\n\n"));
}

TEST_F(RecognitionDriversTest, OneNeuronScoresStopAtTheirCeiling) {
  std::string vector(100000, '0');
  vector[1] = '1';
  train(100000, {vector, vector});
  std::string recognition = vector;
  recognition[0] = 'x';
  recognition[1] = 'x';
  writeRecognition(recognition);
  std::string filled = vector;
  // Both copies of {1} lie inside the fill at position 1; their sum passes the one-neuron ceiling,
  // so the score is written as 2100000000.
  EXPECT_EQ(run(kv_Recognize1N1CBest, 0), crlf(kSeparator + recognition + "\n" + filled + "  2100000000  1\n\n\n"));
}

// Results of the run frame.

TEST_F(RecognitionDriversTest, NothingTrainedGivesTwoAndLeavesNoStreamOpen) {
  // An empty store makes the driver give 2 before writing even the separator. Retrained with
  // {0,1,10} alone, R1's pairs {8,10}, {9,10} and {10,11} each hold it at distance 1 (8), a tie of
  // 3. R2's pairs {8,10} and {9,10} give a tie of 2.
  kv_ClearNetwork();
  EXPECT_EQ(run(kv_Recognize2N1CBest, 0, 2), "");
  train(20, {kTrainingVectors[0]});
  EXPECT_EQ(run(kv_Recognize2N1CBest, 0),
            crlf(kSeparator + kR1 + "\n11000000101000000000  8  3\n\n There are 3 Patterns found with equal weight \n" +
                 " More training for this pattern is suggested\n\n\n" + kR2 + "\n" + "11000000101000000000  8  2\n\n" +
                 kTies2 + "\n" + kR3 + "\n\n"));
}

TEST_F(RecognitionDriversTest, ClosedOutputFileGivesThreeAndWritesNothing) {
  writeFile(engineSettings.outputFileName, "untouched");
  // Without kv_OpenOutputFile the driver gives 3 and leaves the existing file as it was.
  EXPECT_EQ(kv_Recognize1N1CAll(0), 3);
  EXPECT_EQ(output(), "untouched");
}

TEST_F(RecognitionDriversTest, OpeningTwiceMakesTheNextRunsGiveThreeUntilClosed) {
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  // A second open gives 1 and leaves the stream unusable: both following drivers give 3 and
  // nothing reaches the file, until a close and a fresh open make runs work again.
  EXPECT_EQ(kv_OpenOutputFile(), 1);
  EXPECT_EQ(kv_RunRecognition(0), 3);
  EXPECT_EQ(kv_LocalMinimum(1), 3);
  kv_CloseOutputFile();
  EXPECT_EQ(output(), "");
  EXPECT_EQ(run(kv_Recognize4N1CAll, 0),
            crlf(kSeparator + kR1 + "\n11000000111100000000\t8  *\n\n" + kR2 + "\n" + kR3 + "\n"));
}

TEST_F(RecognitionDriversTest, UserAllFailsWithOneWhileTheStreamIsHeldOpen) {
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  // This driver gives 1 when the stream is already open and marks it unusable, so a stream driver
  // afterwards gives 3.
  EXPECT_EQ(kv_RecognizeUserAll(0), 1);
  EXPECT_FALSE(outputFile.usable());
  EXPECT_EQ(kv_Recognize4N1CAll(0), 3);
  kv_CloseOutputFile();
  EXPECT_EQ(output(), "");
}

TEST_F(RecognitionDriversTest, UserAllStartsANewFileEachRunAndClosesIt) {
  writeRecognition(kR3);
  EXPECT_EQ(kv_RecognizeUserAll(0), 0);
  EXPECT_EQ(kv_RecognizeUserAll(0), 0);
  // Two runs leave only one run's text, so each run starts the file anew; afterwards the stream is
  // closed.
  EXPECT_EQ(output(), crlf(kSeparator + kR3 + "\n\n"));
  EXPECT_FALSE(outputFile.isOpen());
  EXPECT_EQ(kv_Recognize4N1CAll(0), 3);  // the stream is closed after the run
}

TEST_F(RecognitionDriversTest, FailedFileTestsGiveTheirCodes) {
  // The header declares two rows but only one follows, so the distribution test fails with 4 for
  // both user drivers.
  writeFile(engineSettings.distributionFileName, "*outputs*\n4 2\n1000\n");
  EXPECT_EQ(kv_RecognizeUserAll(0), 4);
  EXPECT_EQ(kv_RecognizeUserBest(0), 4);
  writeRecognition("0x1x" + std::string(16, '0'));  // two sections of x's
  const std::vector<int (*)(int)> tested = {kv_Recognize1N1CAll,     kv_Recognize1N1CBest, kv_RetrieveImages,
                                            kv_Recognize2N1CAll,     kv_Recognize3N1CBest, kv_RecognizeGeneralAll,
                                            kv_RecognizeGeneralBest, kv_LocalMinimum};
  // These give 1 although no output file is open, so the file test comes before the stream check.
  for (auto driver : tested) EXPECT_EQ(driver(1), 1);
  std::remove(engineSettings.recognitionFileName.c_str());
  // Run recognition reads without a separate test, and a missing file also gives 1.
  EXPECT_EQ(kv_RunRecognition(0), 1);
}

TEST_F(RecognitionDriversTest, RunWithoutAReadableNeuronCountGivesOne) {
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  // None of these counts is accepted: 0 and 1 at the low end, and 100001 and the largest 32-bit
  // value above the 100000 used elsewhere here.
  for (std::uint32_t n : {0u, 1u, 100001u, 4294967295u}) {
    engineSettings.neuronCount = n;
    EXPECT_EQ(kv_RunRecognition(0), 1) << n;
  }
}

TEST_F(RecognitionDriversTest, StoredPositionsBeyondTheCurrentNeuronCountAreNotSet) {
  // A training file that fails its test after training changes N to 10; the
  // stored patterns reach position 11.
  writeFile(engineSettings.trainingFileName, " *\nshort\n*\n10\n0101010101");
  EXPECT_NE(kv_TestTrainingFile(), 0);
  writeRecognition("11xx000000");  // {0,1,10} would weigh 16 if position 10 were read as set
  EXPECT_EQ(run(kv_RunRecognition, 0), crlf(kSeparator + "11xx000000\n" + kNotClassified + "\n"));
}

TEST_F(RecognitionDriversTest, AWriteErrorOnTheOutputFileGivesThree) {
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  // /dev/full opens but fails every write, so both the stream driver and the self-opening user
  // driver give 3.
  engineSettings.outputFileName = "/dev/full";
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  EXPECT_EQ(kv_Recognize3N1CAll(0), 3);
  kv_CloseOutputFile();
  EXPECT_EQ(kv_RecognizeUserAll(0), 3);
}

}  // namespace
