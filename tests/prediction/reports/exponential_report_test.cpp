/*
 * Checks the exponential report. The level of each candidate vector becomes the centre rate of
 * that level, the base held in variableMin[1] grows by it, and the report text, the new base and
 * the history rows are compared. ReportExponential writes example2b.txt. The Pass form writes no
 * text but stores the old base, the rate and the weight in the history tables. The List form
 * appends under a heading to listOutput.
 */
#include <string>

#include "prediction/reports/list_output.h"
#include "prediction/reports/reports.h"
#include "listing.h"
#include "scratch.h"

namespace {

// Growth rates ranging from 0 to 0.11 at precision 10: step 0.0121, so
// level 4 is the rate 0.0363.
class ExponentialReportTest : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    predictionSettings.variableCount = 1;
    setRange(0, 0, 0.11f);
    setBase(100);
  }
  static void setBase(float base) { predictionSettings.variableMin[1] = base; }
  static float base() { return predictionSettings.variableMin[1]; }
  static std::string report() { return read("example2b.txt"); }
};

TEST_F(ExponentialReportTest, GrowsTheBaseByTheCentreOfTheRate) {
  write("example1.dat", engineListing({"0000001111     5"}));
  ASSERT_EQ(ReportExponential(1, 1, -1), 0);
  // Four trailing ones mark the level whose centre rate is 0.04235, so 100 × 1.04235 = 104.235 is
  // both the average and the best value.
  EXPECT_EQ(report(), crlf(columns + "104.235       5\n" + dashes + summary("104.235", "104.235", "5")));
  EXPECT_FLOAT_EQ(base(), 104.235f);
}

TEST_F(ExponentialReportTest, WeightsThatSumToZeroCountEveryCandidateAlike) {
  write("example1.dat", engineListing({"0000001111     0.5", "0000111111     0.25"}));
  // Both weights truncate to 0, so the average is the plain mean (104.235 + 106.655) / 2 =
  // 105.445, and that mean becomes the new base.
  ASSERT_EQ(ReportExponential(1, 3, -1), 0);
  // Levels 4 and 6 show 104.235 and 106.655; the highest probability stays 0.
  EXPECT_EQ(report(), crlf(summary("105.445", "0", "0")));
  EXPECT_FLOAT_EQ(base(), 105.445f);
}

TEST_F(ExponentialReportTest, NegativeBaseGivesANegativeError) {
  setBase(-50);
  write("example1.dat", engineListing({"0000001111     5"}));
  ASSERT_EQ(ReportExponential(1, 3, -1), 0);
  // The error of each number is the base times half the rate step: -50 × 0.00605 = -0.3025.
  EXPECT_EQ(report(), crlf(summary("-52.1175", "-52.1175", "5", "-0.3025")));
}

TEST_F(ExponentialReportTest, PassKeepsTheOldBaseAndTheRate) {
  predictionSettings.trend = 5;
  write("example1.dat", engineListing({"0000001111     5"}));
  ASSERT_EQ(ReportExponentialPass(1, 1, 0), 1);  // no list output: refused first
  ASSERT_TRUE(listOutput.open("list.txt"));
  ASSERT_EQ(ReportExponentialPass(1, 1, 3), 0);
  // With trend 5 and pass 3 the pass row is 5 + 3 − 1 = 7, while the base table keeps the base
  // from before the pass, 100, at the pass index.
  EXPECT_EQ(predictionSettings.historyBases.value(3, 0), 100.0f);
  EXPECT_NEAR(predictionSettings.historyRows.value(7, 0), 0.04235f, 1e-6);
  EXPECT_EQ(predictionSettings.historyRows.value(7, 1), 5.0f);
  EXPECT_FLOAT_EQ(base(), 104.235f);
  ASSERT_TRUE(listOutput.close());
  // The Pass form puts nothing into the list output.
  EXPECT_EQ(read("list.txt"), "");
}

// Rows 110+k held the base values in the original table; trend 120 with
// pass 0 would have put the predicted row on top of them.
TEST_F(ExponentialReportTest, BaseValuesHaveATableOfTheirOwn) {
  predictionSettings.trend = 111;
  write("example1.dat", engineListing({"0000001111     5"}));
  ASSERT_EQ(ReportExponential(1, 1, 0), 0);
  EXPECT_EQ(predictionSettings.historyBases.value(0, 0), 100.0f);
  // Trend 111 and pass 0 give history row 110, while the base goes to row 0 of historyBases.
  EXPECT_NEAR(predictionSettings.historyRows.value(110, 0), 0.04235f, 1e-6);
}

TEST_F(ExponentialReportTest, NoCandidateKeepsTheBaseAndZeroesThePassRow) {
  // Preset values show that a pass without a candidate overwrites its row (trend 5, pass 0: row 4)
  // with zeros.
  predictionSettings.historyRows.row(4, 2) = {7, 7};
  write("example1.dat", engineListing({}));
  ASSERT_EQ(ReportExponential(1, 3, 0), 0);
  EXPECT_EQ(base(), 100.0f);
  EXPECT_EQ(predictionSettings.historyRows.value(4, 0), 0.0f);
  EXPECT_EQ(predictionSettings.historyRows.value(4, 1), 0.0f);
  // Kind 3 has no column heading, so the report opens directly with the advice.
  EXPECT_EQ(report().substr(0, 30), crlf("\n\nCan not make a Prediction.\n").substr(0, 30));
}

TEST_F(ExponentialReportTest, OutputFileWithoutHeadingGivesResultTwoAndAnEmptyReport) {
  write("example1.dat", "\r\n ---------------------------- \r\n0101xx\r\n");
  write("example2b.txt", "old");
  // A listing without its heading returns 2, empties the report file and leaves the base
  // unchanged.
  EXPECT_EQ(ReportExponential(1, 1, -1), 2);
  EXPECT_EQ(report(), "");
  EXPECT_EQ(base(), 100.0f);
}

TEST_F(ExponentialReportTest, FilesThatCannotBeOpened) {
  EXPECT_EQ(ReportExponential(1, 1, -1), 1);
  EXPECT_EQ(report(), "");
  std::filesystem::remove("example2b.txt");
  std::filesystem::create_directory("example2b.txt");
  // A directory in place of the report file gives 3.
  EXPECT_EQ(ReportExponential(1, 1, -1), 3);
}

TEST_F(ExponentialReportTest, ListFormNeedsAGoodListOutput) {
  write("example1.dat", engineListing({"0000001111     5"}));
  EXPECT_EQ(ReportExponentialList(1, 1, -1), 1);
  EXPECT_EQ(base(), 100.0f);  // the output file was not read

  ASSERT_TRUE(listOutput.open("example2b.txt"));
  predictionSettings.inputFileName = "series.txt";
  EXPECT_EQ(ReportExponentialList(1, 3, -1), 0);
  write("example1.dat", "no heading");
  // The heading is still appended before the headless listing makes the call return 2, hence the
  // second heading at the end of the report.
  EXPECT_EQ(ReportExponentialList(1, 3, -1), 2);
  ASSERT_TRUE(listOutput.close());
  const std::string heading = "\n********************************************\nInput file: series.txt\n\n";
  EXPECT_EQ(report(), crlf(heading + summary("104.235", "104.235", "5") + heading));
}

}  // namespace
