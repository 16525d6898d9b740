// Every phase of the predictor's long work reaches a boundary at least once
// per unit of its work (a row, a vector, a candidate, a line, a file), so
// that no input size makes it run long without the window living. Counted,
// not timed: the inputs are small enough that the boundaries of the files'
// blocks alone fall far short of the units.
#include <functional>
#include <string>

#include "engine/settings.h"
#include "prediction/batch/batch_files.h"
#include "prediction/encoders/encoder_steps.h"
#include "prediction/encoders/encoders.h"
#include "prediction/input/input_test.h"
#include "prediction/reports/list_output.h"
#include "prediction/reports/reports.h"
#include "prediction/runs/average_runs.h"
#include "prediction/runs/average_steps.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/settings.h"
#include "boundary_count.h"
#include "driver_scratch.h"
#include "listing.h"

namespace {

using testing_support::BoundariesOf;

constexpr int kRows = 3000;
constexpr int kCandidates = 3000;
constexpr int kFiles = 300;

// One variable alternating between 1 and 2 (no value near 0, so growth
// rates stay small), and, with `variables` of them, one row per line.
std::string Series(int rows, int variables = 1) {
  std::string text = "* series *\r\n" + std::to_string(variables) + "\r\n";
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < variables; ++c) text += r % 2 ? "2 " : "1 ";
    text += "\r\n";
  }
  return text;
}

// The boundaries of an encoder beyond those of the input test and the range
// scan it begins with: those of writing the engine files.
std::int64_t WritingBoundaries(int (*encode)(int), RangeScan scan) {
  PredictionSettings& settings = predictionSettings;
  int rows = 0;
  const std::int64_t test = BoundariesOf([&] { EXPECT_EQ(TestInputFile(rows), 0); });
  const std::int64_t scanned =
      BoundariesOf([&] { EXPECT_EQ(scan(rows, settings.variableMax, settings.variableMin), 0); });
  const std::int64_t encoded = BoundariesOf([&] { EXPECT_EQ(encode(1), 0); });
  return encoded - test - scanned;
}

struct PhaseCase {
  const char* phase;
  std::function<void()> prepare;
  std::function<void()> work;
  int units;
};

class WorkBoundaries : public DriverScratch {
 protected:
  void TearDown() override {
    listOutput.abandon();
    DriverScratch::TearDown();
  }

  static void check(const PhaseCase& c) {
    SCOPED_TRACE(c.phase);
    if (c.prepare) c.prepare();
    EXPECT_GE(BoundariesOf(c.work), c.units);
  }
};

TEST_F(WorkBoundaries, ReadingTheInputReachesOneAtLeastPerRow) {
  write("example2a.txt", Series(kRows));
  PredictionSettings& settings = predictionSettings;
  int rows = 0;
  const PhaseCase cases[] = {
      {"input test", {}, [&] { EXPECT_EQ(TestInputFile(rows), 0); }, kRows},
      {"linear range scan", {}, [&] { ScanLinearRange(kRows, settings.variableMax, settings.variableMin); }, kRows},
      {"growth range scan", {}, [&] { ScanGrowthRange(kRows, settings.variableMax, settings.variableMin); },
       kRows - 1},
  };
  for (const PhaseCase& c : cases) check(c);
}

TEST_F(WorkBoundaries, EachEncoderWritesItsFilesReachingOneAtLeastPerVector) {
  write("example2a.txt", Series(kRows));
  EXPECT_GE(WritingBoundaries(EncodeLinear, ScanLinearRange), kRows - 1);
  EXPECT_GE(WritingBoundaries(EncodeExponential, ScanGrowthRange), kRows - 2);
  // Four variables of ten levels: 10,000 candidates, then the rows.
  predictionSettings.trend = 2;
  write("example2a.txt", Series(kRows, 4));
  EXPECT_GE(WritingBoundaries(EncodeEnumerative, ScanLinearRange), 10000 + kRows - 1);
}

// Truncating the large engine files of a run before, or writing one out,
// takes the file system a while of its own.
TEST_F(WorkBoundaries, EachEngineFileOpenedOrClosedIsABoundary) {
  EngineFiles files;
  const PhaseCase cases[] = {
      {"opened, each checked", {}, [&] { EXPECT_TRUE(files.openEachChecked()); }, 4},
      {"closed", {}, [&] { EXPECT_TRUE(files.close()); }, 4},
      {"opened, all at once", {}, [&] { EXPECT_TRUE(files.openAll()); }, 4},
  };
  for (const PhaseCase& c : cases) check(c);
}

// Every form of both reports, on a listing of many candidates.
TEST_F(WorkBoundaries, EachReportReachesOneAtLeastPerCandidate) {
  PredictionSettings& settings = predictionSettings;
  settings.variableCount = 1;
  setRange(0, 0, 11);
  settings.variableMin[1] = 100;  // the exponential base
  write(engineSettings.outputFileName, engineListing(std::vector<std::string>(kCandidates, "0000111111     3")));
  const auto listed = [](int (*report)(int, int, int)) {
    return [report] {
      ASSERT_EQ(OpenListOutput(), 0);
      EXPECT_EQ(report(1, 1, -1), 0);
      CloseListOutput();
    };
  };
  const PhaseCase cases[] = {
      {"linear", {}, [] { EXPECT_EQ(ReportLinear(1, 1, -1), 0); }, kCandidates},
      {"linear, listed", {}, listed(ReportLinearList), kCandidates},
      {"linear, of a pass", {}, [] { EXPECT_EQ(ReportLinearPass(1, 3, 0), 0); }, kCandidates},
      {"exponential", {}, [] { EXPECT_EQ(ReportExponential(1, 1, -1), 0); }, kCandidates},
      {"exponential, listed", {}, listed(ReportExponentialList), kCandidates},
      // The silent form wants the list output open, as a Directory Input run has it.
      {"exponential, of a pass", [] { ASSERT_EQ(OpenListOutput(), 0); },
       [] { EXPECT_EQ(ReportExponentialPass(1, 3, 0), 0); }, kCandidates},
  };
  for (const PhaseCase& c : cases) check(c);
}

// The step after pass 200 at trend 300: a recognition vector of 299 rows and
// a table of 201.
TEST_F(WorkBoundaries, AnAverageStepReachesOneAtLeastPerRowItWrites) {
  constexpr int kTrend = 300, kPass = 200;
  PredictionSettings& settings = predictionSettings;
  settings.trend = kTrend;
  settings.variableCount = 1;
  setRange(0, 0, 11);
  for (int row = 0; row < kTrend + kPass; ++row) settings.historyRows.row(row, 2) = {5.0f, 1.0f};
  const PhaseCase cases[] = {
      {"linear step", {}, [] { EXPECT_EQ(AverageStepLinear(1, kPass), 1); }, kTrend - 1 + kPass + 1},
      {"exponential step", {}, [] { EXPECT_EQ(AverageStepExponential(4, kPass), 1); }, kTrend - 1 + kPass + 1},
  };
  for (const PhaseCase& c : cases) check(c);
}

// Hundreds of listed files that cannot be read: each fails at once.
TEST_F(WorkBoundaries, ADirectoryRunReachesOneAtLeastPerFile) {
  PredictionSettings& settings = predictionSettings;
  for (int i = 0; i < kFiles; ++i) settings.inputFileList.push_back("missing" + std::to_string(i) + ".txt");
  settings.inputFileCount = kFiles;
  const PhaseCase cases[] = {
      {"single step", {}, [] { RunPrediction(1, InputChoice::directory); }, kFiles},
      {"3-average", {}, [] { RunAverage(1, 3, InputChoice::directory); }, kFiles},
      {"3-average, exponential", {}, [] { RunAverage(4, 3, InputChoice::directory); }, kFiles},
  };
  for (const PhaseCase& c : cases) check(c);
}

TEST_F(WorkBoundaries, BatchFilesAreTestedReadAndSavedReachingOneAtLeastPerName) {
  PredictionSettings& settings = predictionSettings;
  std::string batch = "* many names *\r\nexample2b.txt 10 2 1 " + std::to_string(kFiles) + "\r\n";
  for (int i = 0; i < kFiles; ++i) {
    settings.inputFileList.push_back("listed" + std::to_string(i) + ".txt");
    batch += settings.inputFileList.back() + "\r\n";
  }
  settings.inputFileCount = kFiles;
  std::string inputFile, outputFile, precision, trend;
  std::int32_t fileInput = 0, directoryInput = 1;
  PredictionLink link{inputFile, outputFile, precision, trend, fileInput, directoryInput};
  const PhaseCase cases[] = {
      {"save", {}, [] { EXPECT_TRUE(SaveBatchFile(InputChoice::directory).written); }, kFiles},
      {"test", [&] { write(settings.batchFileName, batch); }, [] { EXPECT_EQ(TestBatchFile(), 0); }, kFiles},
      {"read", {}, [&] { EXPECT_EQ(ReadBatchFile(link), 1); }, kFiles},
  };
  for (const PhaseCase& c : cases) check(c);
}

}  // namespace
