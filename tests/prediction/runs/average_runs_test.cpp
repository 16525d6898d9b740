// N-Average runs: passes, the step's re-encoding, the table of predicted rows.
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/settings.h"
#include "prediction/runs/average_runs.h"
#include "prediction/runs/average_steps.h"
#include "prediction/settings.h"
#include "driver_scratch.h"
#include "listing.h"

namespace {

using AverageRuns = DriverScratch;

// Each pass's prediction is fed back: 0 -> 11 -> 0 -> 11.
TEST_F(AverageRuns, AThreeAverageRunLeavesTheTableOfItsThreePasses) {
  write("example2a.txt", alternating);
  RunAverageLinear(1, 3, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  EXPECT_EQ(predictionSettings.lastRunCode, 301);
  EXPECT_EQ(read("example2b.txt"), crlf("11.495  32  \n0.605  32  \n11.495  32  \n"));
  // The vector of the pass after the last: the predicted 11.495 in the "+" layout.
  EXPECT_EQ(read("example1.rec"), crlf(" * \n * \n1111111111 \nxxxxxxxxxx "));
  // The history is cleared after the run.
  for (std::size_t row = 0; row < 5; ++row)
    for (std::size_t column = 0; column < 2; ++column)
      EXPECT_EQ(predictionSettings.historyRows.value(row, column), 0.0f) << row << " " << column;
}

TEST_F(AverageRuns, IntegerModesTabulateTheWholeNumbersTheyPrint) {
  write("example2a.txt", alternating);
  RunAverageLinear(11, 3, InputChoice::file);
  EXPECT_EQ(read("example2b.txt"), crlf("11  32  \n1  32  \n11  32  \n"));
}

// Levels 0 9 1 0 0 2 0: after level 0 come 9, 0 and 2, whose average
// 5.04167 lies in level 4, which begins no window; in the "0" layout only
// whole windows vote.
const std::string split = "* split *\r\n1\r\n0 11 2 0 1 3 0\r\n";

TEST_F(AverageRuns, APassWithoutCandidateEndsTheRunWithTheEarlierRows) {
  write("example2a.txt", split);
  RunAverageLinear(3, 3, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  EXPECT_EQ(read("example2b.txt"), crlf("5.04167  16  \n"));
  EXPECT_EQ(read("example1.rec"), "");
}

// The first pass's failure is said as a single-step run says it; the
// table, empty, is shown all the same.
TEST_F(AverageRuns, AFailedFirstPassSaysWhyAndStillShowsTheEmptyTable) {
  write("example2a.txt", "* letters *\r\n1\r\n0 x\r\n");
  RunAverageLinear(1, 10, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"info 555", "open 553"}));
  EXPECT_EQ(read("example2b.txt"), "");
}

// The last row 5 lies in a level that begins no window: the first pass
// finds no candidate, and the run gives the report's advice in a box.
const std::string unmatched = "* unmatched *\r\n1\r\n0 11 0 11 5\r\n";

TEST_F(AverageRuns, AFirstPassWithoutCandidateGivesTheAdviceAndStillShowsTheEmptyTable) {
  write("example2a.txt", unmatched);
  RunAverageLinear(3, 3, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"info 559", "open 553"}));
  EXPECT_EQ(read("example2b.txt"), "");
}

// A recognition question ends the passes without a box of its own; the run
// still shows its (empty) table.
TEST_F(AverageRuns, ARecognitionQuestionEndsThePassesAndStillShowsTheTable) {
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  write("example2a.txt", alternating);
  engineSettings.outputFileName = "/dev/full";
  RunAverageLinear(1, 3, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"question 345", "open 553"}));
  EXPECT_EQ(read("example2b.txt"), "");
  EXPECT_EQ(read("example1.rec"), "");
}

TEST_F(AverageRuns, ExponentialPassesGrowEachBaseByItsPredictedRate) {
  // Rates 109 and -0.990909 (0 reads as 0.1) in cells of 12.099: after the
  // low rate comes the high one, 0.1 grows to 11.495 (rate 113.95, clamped
  // to 109 for the next vector); after the high rate comes the low one, whose
  // cell centre is a growth of 5.05855: 69.6433; then the high one again.
  write("example2a.txt", alternating);
  RunAverageExponential(4, 3, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  EXPECT_EQ(predictionSettings.lastRunCode, 304);
  EXPECT_EQ(read("example2b.txt"), crlf("11.495  16  \n69.6433  32  \n8005.46  16  \n"));
}

TEST_F(AverageRuns, AStepThatCannotWriteItsFilesEndsTheRunWith46) {
  write("example2a.txt", alternating);
  std::filesystem::create_directory("folder");
  predictionSettings.resultsFileName = "folder";
  RunAverageLinear(1, 3, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"info 46"}));
}

// The step of an exponential "0" mode after pass 0, on one variable whose
// rates range over [0, 10]: the rate is clamped before it is encoded.
class ExponentialStep : public AverageRuns {
 protected:
  std::string recognitionAfterPassZeroPredicts(float rate) {
    PredictionSettings& settings = predictionSettings;
    settings.variableCount = 1;
    setRange(0, 0.0f, 10.0f);
    settings.historyRows.row(0, 2)[0] = 5.0f;  // the last input rate
    settings.historyRows.row(1, 2) = {rate, 7.0f};
    settings.historyBases.row(0, 1)[0] = 2.0f;
    EXPECT_EQ(AverageStepExponential(6, 0), 1);
    return read("example1.rec");
  }
};

TEST_F(ExponentialStep, ARateAboveTheRangeIsEncodedAsItsMaximumAndTabulatedUnclamped) {
  // 10 lies in level 9 of the step 1.1; 40 would lie beyond the last level.
  EXPECT_EQ(recognitionAfterPassZeroPredicts(40.0f), crlf(" * \n * \n0000000001 \nxxxxxxxxxx "));
  EXPECT_EQ(read("example2b.txt"), crlf("82  7  \n"));
}

TEST_F(ExponentialStep, ANotANumberRateIsEncodedAsTheMinimum) {
  EXPECT_EQ(recognitionAfterPassZeroPredicts(std::numeric_limits<float>::quiet_NaN()),
            crlf(" * \n * \n1000000000 \nxxxxxxxxxx "));
}

TEST_F(ExponentialStep, ARateBelowTheRangeIsEncodedAsTheMinimum) {
  EXPECT_EQ(recognitionAfterPassZeroPredicts(-3.0f), crlf(" * \n * \n1000000000 \nxxxxxxxxxx "));
  EXPECT_EQ(read("example2b.txt"), crlf("-4  7  \n"));
}

TEST_F(AverageRuns, ADirectoryRunWritesOneHeadedTablePerFile) {
  write("a.txt", alternating);
  write("b.txt", split);
  write("c.txt", "* letters *\r\n1\r\n0 x\r\n");
  predictionSettings.inputFileList = {"a.txt", "b.txt", "c.txt"};
  predictionSettings.inputFileCount = 3;
  RunAverageLinear(3, 3, InputChoice::directory);
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  const std::string heading = "\n********************************************\nInput file: ";
  // b.txt finds no candidate in pass 1 and still leaves the row of pass 0;
  // c.txt fails its first pass and leaves its heading only.
  EXPECT_EQ(read("example2b.txt"), crlf(heading + "a.txt\n\n11.495  32  \n0.605  32  \n11.495  32  \n" + heading +
                                        "b.txt\n\n5.04167  16  \n" + heading + "c.txt\n\n"));
}

// No listed file's first pass predicted: the box of the first file, then the
// headed (empty) tables; without any listed file the input needs testing.
TEST_F(AverageRuns, ADirectoryRunInWhichNoFilePredictedSaysWhyForTheFirstFile) {
  write("u.txt", unmatched);
  write("c.txt", "* letters *\r\n1\r\n0 x\r\n");
  predictionSettings.inputFileList = {"u.txt", "c.txt"};
  predictionSettings.inputFileCount = 2;
  RunAverageLinear(3, 3, InputChoice::directory);
  EXPECT_EQ(services.calls, (Calls{"info 559", "open 553"}));
  const std::string heading = "\n********************************************\nInput file: ";
  EXPECT_EQ(read("example2b.txt"), crlf(heading + "u.txt\n\n" + heading + "c.txt\n\n"));

  predictionSettings.inputFileList.clear();
  predictionSettings.inputFileCount = 0;
  services.calls.clear();
  RunAverageExponential(4, 3, InputChoice::directory);
  EXPECT_EQ(services.calls, (Calls{"info 555", "open 553"}));
  EXPECT_EQ(read("example2b.txt"), "");
}

TEST_F(AverageRuns, ADirectoryRunWhoseListOutputCannotBeOpenedShows46) {
  std::filesystem::create_directory("folder");
  predictionSettings.resultsFileName = "folder";
  for (auto run : {RunAverageLinear, RunAverageExponential}) {
    services.calls.clear();
    run(4, 3, InputChoice::directory);
    EXPECT_EQ(services.calls, (Calls{"info 46"}));
  }
}

TEST_F(AverageRuns, WithoutAnInputChoiceOnlyTheRunCodeIsStored) {
  RunAverage(12, 10, InputChoice::none);
  EXPECT_EQ(predictionSettings.lastRunCode, 1012);
  EXPECT_TRUE(services.calls.empty());
}

// Trend 40 and 99 passes need 139 history rows: the table grows with the run.
TEST_F(AverageRuns, ALongRunOfManyPassesKeepsEveryPredictedRow) {
  std::string series = "* long *\r\n1\r\n";
  for (int r = 0; r < 121; ++r) series += r % 2 ? "11 " : "0 ";
  write("example2a.txt", series);
  predictionSettings.trend = 40;
  RunAverage(1, 99, InputChoice::file);
  EXPECT_EQ(predictionSettings.lastRunCode, 9901);
  const std::string table = read("example2b.txt");
  std::string expected;
  for (int pass = 0; pass < 99; ++pass) expected += pass % 2 ? "0.605  " : "11.495  ";
  std::string rows;
  for (std::size_t start = 0, end; (end = table.find("\r\n", start)) != std::string::npos; start = end + 2)
    rows += table.substr(start, table.find("  ", start) + 2 - start);
  EXPECT_EQ(rows, expected);
}

}  // namespace
