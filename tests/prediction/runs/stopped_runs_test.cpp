// Prediction runs the user stops at points all through them: no report is
// shown, the list output is closed and the history rows are cleared, so that
// the same run afterwards gives what it gives unstopped. The report file is
// the whole one of the run before, or gone once the stopped run had begun to
// write it: never a part of a report.
#include <functional>
#include <string>

#include "prediction/reports/list_output.h"
#include "prediction/runs/average_runs.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/settings.h"
#include "driver_scratch.h"
#include "stopping_watcher.h"

namespace {

using StoppedRuns = DriverScratch;

bool HistoryCleared() {
  const HistoryRows& rows = predictionSettings.historyRows;
  for (std::size_t row = 0; row < rows.rowCount(); ++row)
    for (std::size_t column = 0; column < 2; ++column)
      if (rows.value(row, column) != 0.0f) return false;
  return true;
}

TEST_F(StoppedRuns, AStoppedRunShowsNoReportAndLeavesNothingOpenBehind) {
  struct Case {
    const char* what;
    std::function<void()> run;
    bool average;
  };
  const Case cases[] = {
      {"one file", [] { RunPrediction(1, InputChoice::file); }, false},
      {"a directory", [] { RunPrediction(1, InputChoice::directory); }, false},
      {"3-average", [] { RunAverageLinear(1, 3, InputChoice::file); }, true},
      {"3-average of a directory", [] { RunAverageLinear(10, 3, InputChoice::directory); }, true},
  };
  write("example2a.txt", alternating);
  write("a.txt", alternating);
  write("c.txt", "* rising *\r\n1\r\n1 2 3 1 2 3 1\r\n");
  predictionSettings.inputFileList = {"a.txt", "c.txt"};
  predictionSettings.inputFileCount = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run();
    const std::string unstopped = read("example2b.txt");
    services.calls.clear();
    int removed = 0;
    const int stops = StopEverywhere([&] {
      write("example2b.txt", unstopped);
      c.run();
    }, [&](int stopAt) {
      SCOPED_TRACE(stopAt);
      EXPECT_TRUE(services.calls.empty()) << services.calls.front();
      EXPECT_FALSE(listOutput.isOpen());
      if (c.average) {
        EXPECT_TRUE(HistoryCleared());
      }
      if (!exists("example2b.txt")) {
        ++removed;
      } else {
        EXPECT_EQ(read("example2b.txt"), unstopped);
      }
    });
    EXPECT_GT(stops, 3);
    EXPECT_GT(removed, 0) << "no stop came while the report was written";
    EXPECT_EQ(services.calls, (Calls{"open 553"}));
    EXPECT_EQ(read("example2b.txt"), unstopped);
  }
}

}  // namespace
