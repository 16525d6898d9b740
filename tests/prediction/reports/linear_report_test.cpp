/*
 * Checks the linear report built from the engine's listing in example1.dat. Each candidate vector
 * decodes to a value of the variable. Kinds 1 and 2 list every candidate with its weight before a
 * summary of weighted average, highest-probability value and error of each number; kinds 3 and 4
 * give the summary alone. Kinds 2 and 4 print whole numbers. Further tests cover listings without
 * candidates, files that cannot be opened or written, pass rows in historyRows, and the List form
 * that appends headed reports to listOutput.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "prediction/reports/list_output.h"
#include "prediction/reports/reports.h"
#include "listing.h"
#include "scratch.h"

namespace {

// Given whenever no candidate is found: on its own for the summary-only kinds, and between the
// column heading and the dashes otherwise.
const std::string advice =
    "\n\nCan not make a Prediction.\nTo get a prediction, you can:\n\t(1) Add more data;\n"
    "If you do not have more data; then click 'Data/Link' and: \n\t(2) Reduce Trend; or/and\n"
    "\t(3) Reduce Precision level;\nYou may also consider:\n"
    "\t(4) Reduce the number of variables in your data set.\nSee the User's Guide\n";

// One variable ranging from 0 to 11 at precision 10: step 1.21, so level 4
// shows 4.235 and level 6 shows 6.655.
class LinearReportTest : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    predictionSettings.variableCount = 1;
    setRange(0, 0, 11);
  }
  static std::string report() { return read("example2b.txt"); }
};

// encoding picks the layout of the vector bits and kind the form of the report. In the cases,
// layout 2 reads "1111111000" and layout 3 reads "0001000000" as 4.235.
struct ReportCase {
  const char* name;
  int encoding, kind;
  std::vector<std::string> candidates;
  std::string report;  // "\n" stands for CR LF
  friend void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }
};

// Kind 1 weights the average: (4.235 × 30 + 6.655 × 10) / 40 = 4.84. The whole-number kinds
// average the printed integers, so weights truncating to 0 give (4 + 7) / 2 = 5.5, shown as 6,
// where the real mean is 5.445. Weights print as read but count truncated: 7.9 counts as 7, which
// yields 6.65499 rather than 6.65498. Three scores of 2100000000 sum past 32 bits, yet the average
// stays 4.235. Among equal weights the first candidate listed is the highest.
const ReportCase reportCases[] = {
    {"RealPlus", 1, 1, {"0000001111     30", "0000111111     10"},
     columns + "4.235       30\n6.655       10\n" + dashes +
         summary("4.84", "4.235", "30")},
    {"IntegerPlus", 1, 2, {"0000001111     30", "0000111111     10"},
     columns + "4       30\n7       10\n" + dashes +
         summary("5", "4", "30")},
    {"AvgMaxReal", 1, 3, {"0000001111     30", "0000111111     10"},
     summary("4.84", "4.235", "30")},
    {"AvgMaxInteger", 1, 4, {"0000001111     30", "0000111111     10"},
     summary("5", "4", "30")},
    {"MinusLayoutSevenOnes", 2, 1, {"1111111000     5"},
     columns + "4.235       5\n" + dashes +
         summary("4.235", "4.235", "5")},
    {"ZeroLayout", 3, 1, {"0001000000     5", "0000000000     5"},
     columns + "4.235       5\n0.605       5\n" + dashes +
         summary("2.42", "4.235", "5")},
    {"WeightsAsReadAndTruncated", 1, 1, {"0000001111     7.9", "0000111111     1234567"},
     columns + "4.235       7.9\n6.655       1.23457e+06\n" + dashes +
         summary("6.65499", "6.655", "1234567")},
    {"EqualWeightsKeepTheFirst", 1, 1, {"0000111111     10", "0000001111     10"},
     columns + "6.655       10\n4.235       10\n" + dashes +
         summary("5.445", "6.655", "10")},
    {"CandidateSplitOverLines", 1, 1, {"00000\r\n\t01111     30"},
     columns + "4.235       30\n" + dashes +
         summary("4.235", "4.235", "30")},
    {"NoCandidateReal", 1, 1, {}, columns + advice + dashes},
    {"NoCandidateAvgMax", 1, 3, {}, advice},
    // Weights that sum to 0 (a hand-edited listing): every candidate counts alike.
    {"WeightsBelowOne", 1, 1, {"0000001111     0.5", "0000111111     0.9"},
     columns + "4.235       0.5\n6.655       0.9\n" + dashes + summary("5.445", "0", "0")},
    {"WeightsBelowOneInteger", 1, 4, {"0000001111     0.5", "0000111111     0.9"}, summary("6", "0", "0")},
    {"WeightsCancelling", 1, 3, {"0000001111     5", "0000111111     -5"}, summary("5.445", "4.235", "5")},
    // Scores near the engine's saturation: their sum needs more than 32 bits.
    {"SaturatedScores", 1, 3, {"0000001111     2100000000", "0000001111     2100000000", "0000001111     2100000000"},
     summary("4.235", "4.235", "2100000000")},
};

class LinearReportCases : public LinearReportTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(LinearReportCases, ReportBytes) {
  const ReportCase& c = GetParam();
  write("example1.dat", engineListing(c.candidates));
  // Each case runs the full report from its own listing and compares every byte after CR LF
  // widening.
  ASSERT_EQ(ReportLinear(c.encoding, c.kind, -1), 0);
  EXPECT_EQ(report(), crlf(c.report));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearReportCases, ::testing::ValuesIn(reportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinearReportTest, OutputFileWithoutHeadingGivesTheAdvice) {
  write("example1.dat", "\r\n ---------------------------- \r\n0101xx\r\n");
  // A listing without the heading line counts as no candidate, so the call returns 0 with the
  // advice.
  ASSERT_EQ(ReportLinear(1, 1, -1), 0);
  EXPECT_EQ(report(), crlf(columns + advice + dashes));
}

TEST_F(LinearReportTest, VariableWithEqualValues) {
  predictionSettings.variableCount = 2;
  setRange(0, 0, 11);
  // A variable whose minimum equals its maximum shows that value at any level, with error 0. The
  // first variable's error is half its step: 1.21 / 2 = 0.605.
  setRange(1, 3.7f, 3.7f);
  write("example1.dat", engineListing({"0000001111 0000001111     3"}));
  ASSERT_EQ(ReportLinear(1, 1, -1), 0);
  EXPECT_EQ(report(), crlf(columns + "4.235  3.7       3\n" + dashes +
                           "Weighted Average\n4.235  3.7  \nHighest Probability\n4.235  3.7  3\n"
                           "Error of each number\n0.605  0  \n"));
}

// Whole numbers beyond the int range saturate instead of being undefined.
TEST_F(LinearReportTest, IntegerKindsSaturate) {
  setRange(0, -3e38f, 3e38f);
  write("example1.dat", engineListing({"1111111111     5", "0000000001     5"}));
  // The top and bottom levels of a ±3e38 range lie far outside int, so they print as 2147483647
  // and -2147483648. Their average prints as 0, and the error is half the step 6e38 × 1.1 / 10,
  // that is 3.3e37.
  ASSERT_EQ(ReportLinear(1, 2, 0), 0);
  EXPECT_EQ(report(), crlf(columns + "2147483647       5\n-2147483648       5\n" + dashes +
                           summary("0", "2147483647", "5", "3.3e+37")));
  // Trend 5 and pass 0 put the printed average 0 in row 4.
  EXPECT_EQ(predictionSettings.historyRows.value(4, 0), 0.0f);
}

TEST_F(LinearReportTest, OutputFileThatCannotBeOpenedEmptiesTheResults) {
  write("example2b.txt", "old report");
  // Without example1.dat the call returns 1, and the report file is left in place but empty.
  EXPECT_EQ(ReportLinear(1, 1, -1), 1);
  EXPECT_TRUE(exists("example2b.txt"));
  EXPECT_EQ(report(), "");
}

TEST_F(LinearReportTest, ResultsFileThatCannotBeOpened) {
  std::filesystem::create_directory("example2b.txt");
  EXPECT_EQ(ReportLinear(1, 1, -1), 3);  // checked before the missing output file
}

TEST_F(LinearReportTest, ResultsWriteFailureIsReported) {
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  write("example1.dat", engineListing({"0000001111     30"}));
  predictionSettings.resultsFileName = "/dev/full";
  // Writes to /dev/full fail for lack of space, which must come back as code 3.
  EXPECT_EQ(ReportLinear(1, 1, -1), 3);
}

TEST_F(LinearReportTest, PassRowsOfAnAverageRun) {
  write("example1.dat", engineListing({"0000001111     30", "0000111111     10"}));
  ASSERT_EQ(ReportLinearPass(1, 1, 2), 0);  // trend 5: row 6
  // The row holds the weighted average 4.84 and the highest weight 30, and the Pass form creates
  // no report file.
  EXPECT_FLOAT_EQ(predictionSettings.historyRows.value(6, 0), 4.84f);
  EXPECT_EQ(predictionSettings.historyRows.value(6, 1), 30.0f);
  EXPECT_FALSE(exists("example2b.txt"));

  ASSERT_EQ(ReportLinear(1, 2, 3), 0);  // the Integer kinds store what they print
  EXPECT_EQ(predictionSettings.historyRows.value(7, 0), 5.0f);

  // An empty listing zeroes the row that the first pass filled.
  write("example1.dat", engineListing({}));
  ASSERT_EQ(ReportLinearPass(1, 1, 2), 0);
  EXPECT_EQ(predictionSettings.historyRows.value(6, 0), 0.0f);
  EXPECT_EQ(predictionSettings.historyRows.value(6, 1), 0.0f);
}

// Trends and pass counts far beyond the original table's 130 rows.
TEST_F(LinearReportTest, PassRowsAreNotBoundedByATable) {
  predictionSettings.trend = 120;
  write("example1.dat", engineListing({"0000001111     30"}));
  ASSERT_EQ(ReportLinearPass(1, 1, 40), 0);
  // 120 + 40 − 1 = 159.
  EXPECT_FLOAT_EQ(predictionSettings.historyRows.value(159, 0), 4.235f);
  EXPECT_EQ(predictionSettings.historyRows.value(159, 1), 30.0f);
}

TEST_F(LinearReportTest, DirectoryRunListsEveryReportUnderItsHeading) {
  // The List form appends to whatever listOutput has open, here the report file itself.
  ASSERT_TRUE(listOutput.open("example2b.txt"));
  write("example1.dat", engineListing({"0000001111     30"}));
  predictionSettings.inputFileName = "first.txt";
  ASSERT_EQ(ReportLinearList(1, 3, -1), 0);
  predictionSettings.inputFileName = "second.txt";
  write("example1.dat", engineListing({}));
  // The second file finds no candidate, so its heading is followed by the advice alone.
  ASSERT_EQ(ReportLinearList(1, 3, -1), 0);
  ASSERT_TRUE(listOutput.close());
  const std::string heading = "\n********************************************\nInput file: ";
  EXPECT_EQ(report(), crlf(heading + "first.txt\n\n" +
                           summary("4.235", "4.235", "30") +
                           heading + "second.txt\n\n" + advice));
}

TEST_F(LinearReportTest, ListFormWritesItsHeadingBeforeOpeningTheOutputFile) {
  ASSERT_TRUE(listOutput.open("example2b.txt"));
  // No listing exists, yet the heading with the default input file name is written before the call
  // returns 1.
  EXPECT_EQ(ReportLinearList(1, 1, -1), 1);
  ASSERT_TRUE(listOutput.close());
  EXPECT_EQ(report(), crlf("\n********************************************\nInput file: example2a.txt\n\n"));
}

TEST_F(LinearReportTest, ListFormReportsAListOutputThatIsNotOpen) {
  write("example1.dat", engineListing({"0000001111     30"}));
  // With listOutput never opened the call returns 1, even though a listing exists.
  EXPECT_EQ(ReportLinearList(1, 1, -1), 1);
}

}  // namespace
