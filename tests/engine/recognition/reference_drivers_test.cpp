/*
 * Pins down the output of the reference drivers text for text. Each parameterized case fills the
 * pattern store with lists of set positions at N = 20, writes the recognition and distribution
 * files, and sets the five line-breaker values. It then compares the output file with the expected
 * text after turning "\n" into CR LF. recognizeUserAll opens and closes its own output file; the
 * others run between openOutputFile and closeOutputFile. The fixed tests cover a double open, the
 * frame's result codes and the local-minimum ascent.
 */
#include "reference_drivers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "reference_files.h"
#include "reference_output.h"

namespace {

using Driver = int (*)(int);
using Pattern = std::vector<std::int32_t>;

// Line-breaker settings: lineWidth, line2Start .. line5Start.
struct Breaker {
  // -1 in every field by default; setBreaker writes all five values in each case, so no case
  // inherits another's breaks.
  int width = -1;
  int starts[4] = {-1, -1, -1, -1};
};

struct DriverCase {
  const char* name;
  Driver driver;
  int argument;
  std::vector<Pattern> store;
  std::string vectors;        // recognition data after the comment section
  std::string distribution;   // user-distribution data after the comment section
  Breaker breaker;
  std::string expected;       // the output file, "\n" standing for CR LF
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.name; }

const std::string kSeparator = "\n ---------------------------- \n";

// Puts a '\r' before each '\n', so "a\nb" becomes "a\r\nb"; text already holding CR LF would gain
// a second '\r'.
std::string withCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

class ReferenceDrivers : public ::testing::Test {
 protected:
  // The store is cleared on both sides so patterns from one case never vote in the next.
  void SetUp() override { engine::clearStore(); }
  void TearDown() override {
    reference::closeOutputFile();
    engine::clearStore();
  }

  // Each pattern lists its set positions, {3, 7} meaning ones at 3 and 7. N is set before
  // appending, and the store is closed before any driver reads it. An empty list still sets N and
  // closes the store.
  void train(const std::vector<Pattern>& patterns) {
    engineSettings.neuronCount = 20;
    for (const Pattern& pattern : patterns) engine::appendPattern(pattern);
    engine::closeStore();
  }

  void writeInputs(const DriverCase& c) {
    files_.writeRecognition(reference::recognitionFileText(c.vectors));
    // The distribution gets a comment section ahead of its data; "no comment" without one gives 4
    // below.
    files_.writeDistribution("*\n outputs *\n" + c.distribution);
  }

  void setBreaker(const Breaker& breaker) {
    engineSettings.lineWidth = breaker.width;
    engineSettings.line2Start = breaker.starts[0];
    engineSettings.line3Start = breaker.starts[1];
    engineSettings.line4Start = breaker.starts[2];
    engineSettings.line5Start = breaker.starts[3];
  }

  std::string output() const { return files_.referenceOutput(); }

  reference::ScratchEngineFiles files_;
};

// N = 20 everywhere: weights 16, 8, 4, 2, 1 for distances 0 to 4.
const DriverCase kCases[] = {
    {"RunRecognitionFillsTheHeaviestNeuron", reference::runRecognition, 0, {{3, 7}},
     "000100xxxx0000000000", "", {},
     kSeparator + "000100xxxx0000000000\n00010001000000000000  16  1\n\n\n"},
    {"OneNeuronBestFillsTheSameNeuron", reference::recognize1N1CBest, 0, {{3, 7}},
     "000100xxxx0000000000", "", {},
     kSeparator + "000100xxxx0000000000\n00010001000000000000  16  1\n\n\n"},
    {"OneNeuronAllListsScoredPositions", reference::recognize1N1CAll, 0, {{3, 7}, {3, 9}, {3, 6, 7}},
     "000100xxxx0000000000", "", {},
     kSeparator + "000100xxxx0000000000\n00010001000000000000\t16  *\n\n00010000010000000000\t16  *\n\n"
                  "00010001000000000000  16  2\n\n There are 2 Patterns found with equal weight \n"
                  " More training for this pattern is suggested\n\n\n"},
    {"TiesAreCountedAndAdvised", reference::runRecognition, 0, {{3, 7}, {3, 8}},
     "000100xxxx0000000000", "", {},
     kSeparator + "000100xxxx0000000000\n00010001000000000000  16  2\n\n There are 2 Patterns found with "
                  "equal weight \n More training for this pattern is suggested\n\n\n"},
    {"VectorWithoutSectionCannotBeClassified", reference::runRecognition, 0, {{3, 7}},
     "00010001000000000000", "", {},
     kSeparator + "00010001000000000000\n pattern can not be classified \n\n"},
    {"LineBreakerSplitsEchoAndResult", reference::runRecognition, 0, {{3, 7}},
     "000100xxxx0000000000", "", {0, {5, -1, -1, -1}},
     kSeparator + "00010\n\t0xxxx0000000000\n00010\n\t001000000000000  16  1\n\n\n"},
    {"LineWidthBreaksAfterTheLastPosition", reference::runRecognition, 0, {{3, 7}},
     "000100xxxx0000000000", "", {10, {10, -1, -1, -1}},
     kSeparator + "000100xxxx\n\t0000000000\n" + "0001000100\n\t0000000000\n\t  16  1\n\n\n"},
    {"PairsCarryTheRunningBestAcrossVectors", reference::recognize2N1CAll, 0, {{6, 7}, {10}},
     "000000xxx00000000000 000000000xxx00000000", "", {},
     kSeparator + "000000xxx00000000000\n00000011000000000000\t16  *\n\n" +
         "000000000xxx00000000\n00000000011000000000\t8\n\n00000000001100000000\t8\n\n"},
    {"PairsBestWritesItsTrailerAlsoWhenSkipped", reference::recognize2N1CBest, 0, {{6, 7}},
     "000000x0000000000000", "", {}, kSeparator + "000000x0000000000000\n\n"},
    {"TriplesBestWritesNoTrailerWhenSkipped", reference::recognize3N1CBest, 0, {{6, 7}},
     "000000xx000000000000", "", {}, kSeparator + "000000xx000000000000\n"},
    {"GeneralBestWithoutCandidatesCannotBeClassified", reference::recognizeGeneralBest, 10, {{6, 7}},
     "000000xxxxxxxxx00000", "", {},
     kSeparator + "000000xxxxxxxxx00000\n pattern can not be classified \n"},
    {"GeneralAllBinaryWritesOnlyScoredNumbers", reference::recognizeGeneralAll, 1, {{6, 7}},
     "000000xxx00000000000", "", {},
     kSeparator + "000000xxx00000000000\n00000011000000000000\t16  *\n\n"},
    {"UserOutputListsTheProjectedPatterns", reference::recognizeUserAll, 0,
     {{0, 11}, {10, 11}, {0, 10, 11}, {0, 1}, {5, 10}}, "1100000000xx00000000", "2 3\n01 10 11\n", {},
     kSeparator + "1100000000xx00000000\n User defined output neural patterns: \n01     8\n11     12\n"
                  " End of the Distribution \n11000000001100000000  12  1\n\n\n"},
    {"UserOutputOfAnotherLengthDoesNotMatch", reference::recognizeUserBest, 0, {{0, 11}},
     "1100000000xx00000000", "3 1\n011\n", {},
     kSeparator + "1100000000xx00000000\n Recognition data does not match user distribution data \n"
                  " pattern can not be classified \n\n"},
    {"RetrievalScoresCompleteVectorsOnly", reference::retrieveImages, 0, {{6, 7}},
     "00000011000000000000 000000xx000000000000 00000011100000000000", "", {},
     kSeparator + "00000011000000000000\t16\n\n00000011100000000000\t8\n\n"},
};

class ReferenceDriverCases : public ReferenceDrivers, public ::testing::WithParamInterface<DriverCase> {};

// In UserOutputListsTheProjectedPatterns the vector's ones outside section 10..11 are 0 and 1.
// {0,11} votes for 01 lacking 1 (distance 1, 8), and {0,10,11} and {10,11} vote for 11 at
// distances 1 and 2 (8 + 4 = 12). {0,1} votes for 00, which the table lacks.
TEST_P(ReferenceDriverCases, WritesExactly) {
  const DriverCase& c = GetParam();
  train(c.store);
  writeInputs(c);
  setBreaker(c.breaker);
  // recognizeUserAll opens its own output file and gives 1 when it is already open, so only the
  // other drivers get it opened here.
  const bool ownsOutput = c.driver == reference::recognizeUserAll;
  if (!ownsOutput) {
    ASSERT_EQ(reference::openOutputFile(), 0);
  }
  EXPECT_EQ(c.driver(c.argument), 0);
  reference::closeOutputFile();
  EXPECT_EQ(output(), withCrLf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Modes, ReferenceDriverCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReferenceDrivers, OutputFileOpenedTwiceIsUnusableUntilClosed) {
  train({{3, 7}});
  // writeInputs reads only the vectors and distribution fields, so the rest stay empty.
  writeInputs({"", nullptr, 0, {}, "000100xxxx0000000000", "2 1\n01\n", {}, ""});
  ASSERT_EQ(reference::openOutputFile(), 0);
  EXPECT_EQ(reference::openOutputFile(), 1);
  EXPECT_EQ(reference::runRecognition(0), 3);
  EXPECT_EQ(reference::recognizeUserAll(0), 1);
  reference::closeOutputFile();
  EXPECT_EQ(output(), "");
  // After the close the stream stays gone until reopened, so runRecognition still gives 3, while
  // recognizeUserAll opens its own.
  EXPECT_EQ(reference::runRecognition(0), 3);
  EXPECT_EQ(reference::recognizeUserAll(0), 0);
  EXPECT_EQ(reference::recognizeUserAll(0), 0);
  // The separator appears once, at the start: the second user run started the file anew.
  EXPECT_EQ(output().find(withCrLf(kSeparator)), 0u);
  EXPECT_EQ(output().find(withCrLf(kSeparator), 1), std::string::npos);
}

TEST_F(ReferenceDrivers, ResultCodesOfTheFrame) {
  writeInputs({"", nullptr, 0, {}, "000100xxxx0000000000", "2 1\n01\n", {}, ""});
  engineSettings.neuronCount = 20;
  ASSERT_EQ(reference::openOutputFile(), 0);
  // An empty store gives 2 even with the stream open.
  EXPECT_EQ(reference::recognize1N1CBest(0), 2);
  train({{3, 7}});
  files_.writeDistribution("no comment");
  EXPECT_EQ(reference::recognizeUserBest(0), 4);
  // A 19-position vector at N = 20 fails the recognition file test.
  files_.writeRecognition("*\n*\n000100xxxx000000000");
  EXPECT_EQ(reference::recognize1N1CBest(0), 1);
  engineSettings.neuronCount = 100001;
  EXPECT_EQ(reference::runRecognition(0), 1);
  reference::closeOutputFile();
  // None of the failed runs wrote anything.
  EXPECT_EQ(output(), "");
}

TEST_F(ReferenceDrivers, LocalMinimumWritesOneLinePerRunAndNothingWithoutSection) {
  train({{6, 7}});
  writeInputs({"", nullptr, 0, {}, "000000xxx00000000000 00000000000000000000", "", {}, ""});
  ASSERT_EQ(reference::openOutputFile(), 0);
  EXPECT_EQ(reference::localMinimum(5), 0);
  reference::closeOutputFile();
  // Whatever the random start, the ascent sets 6 and 7 and clears 8 (16 at
  // distance 0 beats 8 at distance 1).
  std::string runs;
  // Argument 5 gives five ascent lines for the sectioned vector; the all-zero vector then writes
  // only its echo.
  for (int run = 0; run < 5; ++run) runs += "00000011000000000000  16\n";
  EXPECT_EQ(output(), withCrLf(kSeparator + "000000xxx00000000000\n" + runs + "00000000000000000000\n"));
}

}  // namespace
