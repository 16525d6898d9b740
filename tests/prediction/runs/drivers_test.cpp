// The prediction drivers: run codes, the input choice, Directory Input runs.
#include <cfenv>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/settings.h"
#include "driver_scratch.h"
#include "listing.h"

namespace {

using Drivers = DriverScratch;

TEST_F(Drivers, ACodeOutsideTheTableShows555AndWritesNoFile) {
  write("example2a.txt", alternating);
  for (int code : {0, 28, -1}) {
    services.calls.clear();
    RunPrediction(code, InputChoice::file);
    EXPECT_EQ(services.calls, (Calls{"info 555"})) << code;
    EXPECT_EQ(predictionSettings.lastRunCode, code);
    EXPECT_FALSE(exists("example1.trn") || exists("example2b.txt") || exists("example1.dat")) << code;
  }
}

#if defined(__GLIBC__)
// Even a run that fails at once masks the exceptions, and they stay masked.
TEST_F(Drivers, APredictionLeavesEveryFloatingPointExceptionMasked) {
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  RunPrediction(0, InputChoice::file);
  EXPECT_EQ(fegetexcept(), 0);
  RunPrediction(1, InputChoice::none);
  EXPECT_EQ(fegetexcept(), 0);
}
#endif

TEST_F(Drivers, WithoutAnInputChoiceOnlyTheRunCodeIsStored) {
  write("example2a.txt", alternating);
  RunPrediction(5, InputChoice::none);
  EXPECT_EQ(predictionSettings.lastRunCode, 5);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_FALSE(exists("example1.trn"));
}

TEST_F(Drivers, EachCodeRunsItsEncoderAndReportAndOpensTheResults) {
  write("example2a.txt", alternating);
  struct Case {
    int code;
    std::string report;
  };
  const std::string realReport = columns + "11.495       32\n" + dashes + summary("11.495", "11.495", "32");
  const Case cases[] = {
      {1, realReport},
      {9, realReport},
      {10, columns + "11       32\n" + dashes +
               "Weighted Average\n11  \nHighest Probability\n11  32\nError of each number\n0.605  \n"},
      {16, summary("11.495", "11.495", "32")},
      {4, columns + "11.495       16\n" + dashes + summary("11.495", "11.495", "16", "0.60495")},
  };
  for (const Case& c : cases) {
    services.calls.clear();
    RunPrediction(c.code, InputChoice::file);
    EXPECT_EQ(services.calls, (Calls{"open 553"})) << c.code;
    EXPECT_EQ(read("example2b.txt"), crlf(c.report)) << c.code;
  }
}

TEST_F(Drivers, TheFirstFailingStepGivesItsMessage) {
  // No input file: the encoder's test fails.
  RunPrediction(1, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"info 555"}));

  // A training file that cannot be written.
  write("example2a.txt", alternating);
  std::filesystem::create_directory("folder");
  engineSettings.trainingFileName = "folder";
  services.calls.clear();
  RunPrediction(1, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"info 46"}));

  // A report file that cannot be written.
  engineSettings.trainingFileName = "example1.trn";
  predictionSettings.resultsFileName = "folder";
  services.calls.clear();
  RunPrediction(1, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"info 46"}));
}

// The engine's output file left open by an engine command: the prediction
// closes it, silently, before its own recognition opens it, and leaves it
// closed. A file that cannot be created still gives 39.
TEST_F(Drivers, AnOutputFileLeftOpenIsClosedFirstAndOneThatCannotBeOpenedGives39) {
  write("example2a.txt", alternating);
  for (const InputChoice choice : {InputChoice::file, InputChoice::directory}) {
    predictionSettings.inputFileList = {"example2a.txt"};
    predictionSettings.inputFileCount = 1;
    ASSERT_EQ(kv_OpenOutputFile(), 0);
    services.calls.clear();
    RunPrediction(1, choice);
    EXPECT_EQ(services.calls, (Calls{"open 553"}));
    EXPECT_FALSE(outputFile.isOpen());
    EXPECT_NE(read("example2b.txt").find("Weighted Average"), std::string::npos);
  }

  std::filesystem::create_directory("folder");
  engineSettings.outputFileName = "folder";
  services.calls.clear();
  RunPrediction(1, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"info 39"}));
}

// Five rows give four growth rates, too few for one window of trend 5:
// the training file holds no vector and fails its test.
TEST_F(Drivers, ATrainingFileWithoutVectorsGives33) {
  write("example2a.txt", alternating);
  predictionSettings.trend = 5;
  RunPrediction(4, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"info 33"}));
  EXPECT_FALSE(exists("example2b.txt"));
}

// An output file whose writes fail: recognition asks its question and the
// run ends there, with no second box and no report.
TEST_F(Drivers, AFailingOutputStreamAsksItsQuestionOnly) {
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  write("example2a.txt", alternating);
  engineSettings.outputFileName = "/dev/full";
  RunPrediction(1, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"question 345"}));
  EXPECT_FALSE(exists("example2b.txt"));

  // Listed, the question is asked for the file and the run still shows the list output.
  predictionSettings.inputFileList = {"example2a.txt"};
  predictionSettings.inputFileCount = 1;
  services.calls.clear();
  RunPrediction(1, InputChoice::directory);
  EXPECT_EQ(services.calls, (Calls{"question 345", "open 553"}));
  EXPECT_EQ(read("example2b.txt"), "");
}

// Two rows give one growth rate, too few for a window of trend 2: the third
// file fails its training and the run goes on with the fourth and fifth.
TEST_F(Drivers, ATrainingFailureInTheMiddleOfTheListLeavesTheOtherReports) {
  write("a.txt", alternating);
  write("short.txt", "* short *\r\n1\r\n0 11\r\n");
  predictionSettings.inputFileName = "short.txt";
  RunPrediction(4, InputChoice::file);
  ASSERT_EQ(services.calls, (Calls{"info 33"}));
  services.calls.clear();
  predictionSettings.inputFileList = {"a.txt", "a.txt", "short.txt", "a.txt", "a.txt"};
  predictionSettings.inputFileCount = 5;
  RunPrediction(4, InputChoice::directory);
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  const std::string report = "\n********************************************\nInput file: a.txt\n\n" + columns +
                             "11.495       16\n" + dashes + summary("11.495", "11.495", "16", "0.60495");
  EXPECT_EQ(read("example2b.txt"), crlf(report + report + report + report));
}

TEST_F(Drivers, ADirectoryRunReportsEveryListedFileAndSkipsTheOneThatFails) {
  write("a.txt", alternating);
  write("b.txt", "* letters *\r\n1\r\n0 11 x 11 0\r\n");
  write("c.txt", "* rising *\r\n1\r\n1 2 3 1 2 3 1\r\n");
  predictionSettings.inputFileList = {"a.txt", "b.txt", "c.txt"};
  predictionSettings.inputFileCount = 3;
  RunPrediction(1, InputChoice::directory);
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  EXPECT_EQ(predictionSettings.inputFileName, "c.txt");
  const std::string heading = "\n********************************************\nInput file: ";
  // Rows 1 2 3 repeat: after 1 comes 2, shown as the centre 1.99 of its
  // cell [1.88, 2.1) of [1, 3], voted for by two windows like 11 above.
  EXPECT_EQ(read("example2b.txt"),
            crlf(heading + "a.txt\n\n" + columns + "11.495       32\n" + dashes + summary("11.495", "11.495", "32") +
                 heading + "c.txt\n\n" + columns + "1.99       32\n" + dashes +
                 summary("1.99", "1.99", "32", "0.11")));
}

// No file to predict: the input needs testing, said before the empty list output shows.
TEST_F(Drivers, AnEmptyDirectoryListSaysSoStillTruncatesAndOpensTheResults) {
  write("example2b.txt", "old results");
  RunPrediction(1, InputChoice::directory);
  EXPECT_EQ(services.calls, (Calls{"info 555", "open 553"}));
  EXPECT_EQ(read("example2b.txt"), "");
}

// No listed file gave a prediction: the box a single-step run of the first
// file shows, then the list output as it stands. A file whose report finds
// no candidate gives the report's advice.
TEST_F(Drivers, ADirectoryRunInWhichNoFilePredictedSaysWhyForTheFirstFile) {
  write("b.txt", "* letters *\r\n1\r\n0 11 x 11 0\r\n");
  write("u.txt", "* unmatched *\r\n1\r\n0 11 0 11 5\r\n");
  struct Case {
    std::vector<std::string> files;
    std::string box;
  };
  for (const Case& c : {Case{{"b.txt", "u.txt"}, "info 555"}, Case{{"u.txt", "b.txt"}, "info 559"}}) {
    predictionSettings.inputFileList = c.files;
    predictionSettings.inputFileCount = 2;
    services.calls.clear();
    RunPrediction(3, InputChoice::directory);
    EXPECT_EQ(services.calls, (Calls{c.box, "open 553"})) << c.box;
    const std::string results = read("example2b.txt");
    EXPECT_NE(results.find("Input file: u.txt\r\n\r\n" + crlf(columns) + "\r\n\r\nCan not make a Prediction."),
              std::string::npos)
        << results;
  }
}

TEST_F(Drivers, ADirectoryRunWhoseListOutputCannotBeOpenedDoesNothing) {
  std::filesystem::create_directory("folder");
  predictionSettings.resultsFileName = "folder";
  write("a.txt", alternating);
  predictionSettings.inputFileList = {"a.txt"};
  predictionSettings.inputFileCount = 1;
  RunPrediction(1, InputChoice::directory);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_FALSE(exists("example1.trn"));
}

TEST_F(Drivers, NamesWithBackslashesOpenTheFileInTheFolder) {
  std::filesystem::create_directory("cash3");
  write("cash3/a.txt", alternating);
  predictionSettings.inputFileName = "cash3\\a.txt";
  RunPrediction(1, InputChoice::file);
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  EXPECT_EQ(read("example2b.txt"), crlf(columns + "11.495       32\n" + dashes + summary("11.495", "11.495", "32")));
}

}  // namespace
