// Prediction runs that go without finishing, stopped by the user or out of
// memory at each point of them in turn: no report is shown, the list output
// is closed and the history rows are cleared, so that the same run
// afterwards gives what it gives unstopped. The report file is the whole one
// of the run before, byte for byte, as long as the run has not begun to
// write it, and gone once it has: never a part of a report, nor the report
// of one pass of a run. Only a run that fails once its report is written
// whole (while it shows it) leaves that report. Nor does a run whose report
// the disk has no room for leave a part of it.
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <utility>

#include "engine/store/operation_stop.h"
#include "prediction/reports/list_output.h"
#include "prediction/reports/results_file.h"
#include "prediction/runs/average_runs.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/settings.h"
#include "driver_scratch.h"
#include "failing_allocations.h"
#include "stopping_watcher.h"

namespace {

constexpr const char* kReport = "example2b.txt";
const std::string kOlderReport = "the report of the run before\r\n";

// What a run that goes without finishing leaves under the report's name.
enum class Left { olderReport, noReport, runsReport };

const char* NameOf(Left left) {
  switch (left) {
    case Left::olderReport: return "the older report";
    case Left::noReport: return "no report";
    case Left::runsReport: return "the run's report";
  }
  return "";
}

bool HistoryCleared() {
  const HistoryRows& rows = predictionSettings.historyRows;
  for (std::size_t row = 0; row < rows.rowCount(); ++row)
    for (std::size_t column = 0; column < 2; ++column)
      if (rows.value(row, column) != 0.0f) return false;
  return true;
}

// 499 variables alternating between -9876543 and -5555555 at precision 2:
// each pass predicts the other value, and each row of an N-Average run's
// table takes some 7,000 characters (every value in the form -5.01543e+06),
// so that the table of ten passes fills more than one block of a writer.
std::string WideAlternating() {
  std::string series = "* wide *\r\n499\r\n";
  for (int row = 0; row < 5; ++row) {
    for (int c = 0; c < 499; ++c) series += row % 2 ? "-5555555 " : "-9876543 ";
    series += "\r\n";
  }
  return series;
}

struct RunCase {
  const char* what;
  std::function<void()> run;
  bool average;          // an N-Average run, which clears its history rows
  // The run works (reaches boundaries, allocates) before it opens the report
  // file; a Directory Input run opens its list output first.
  bool opensReportLate;
  int precision = 10;
  std::string series = alternating;
};

// Every pass of these runs predicts, so that each table is longer than the
// one before and no earlier state of the report file is the run's report.
const RunCase smallRuns[] = {
    {"one file", [] { RunPrediction(1, InputChoice::file); }, false, true},
    {"a directory", [] { RunPrediction(1, InputChoice::directory); }, false, false},
    {"3-average", [] { RunAverageLinear(1, 3, InputChoice::file); }, true, true},
    {"3-average, exponential", [] { RunAverageExponential(4, 3, InputChoice::file); }, true, true},
    {"3-average of a directory", [] { RunAverageLinear(10, 3, InputChoice::directory); }, true, false},
    {"3-average of a directory, exponential", [] { RunAverageExponential(4, 3, InputChoice::directory); }, true,
     false},
};

const RunCase tablesBeyondABlock[] = {
    {"10-average", [] { RunAverageLinear(1, 10, InputChoice::file); }, true, true, 2, WideAlternating()},
    {"10-average of a directory", [] { RunAverageLinear(1, 10, InputChoice::directory); }, true, false, 2,
     WideAlternating()},
};

// Runs whose report fills more than one block of a writer.
const RunCase reportsBeyondABlock[] = {
    tablesBeyondABlock[0],
    tablesBeyondABlock[1],
    {"a directory of wide series", [] { RunPrediction(1, InputChoice::directory); }, false, false, 2,
     WideAlternating()},
};

class UnfinishedRuns : public DriverScratch {
 protected:
  void TearDown() override {
    kv_TakeStopReason();
    DriverScratch::TearDown();
  }

  // The inputs of a case and the report its run leaves when it finishes.
  std::string prepare(const RunCase& c) {
    predictionSettings.precision = c.precision;
    predictionSettings.inputFileName = "example2a.txt";  // a directory run leaves its last file's name
    write("example2a.txt", c.series);
    write("a.txt", c.series);
    write("c.txt", c.series == alternating ? "* rising *\r\n1\r\n1 2 3 1 2 3 1\r\n" : c.series);
    predictionSettings.inputFileList = {"a.txt", "c.txt"};
    predictionSettings.inputFileCount = 2;
    services.calls.clear();
    c.run();
    EXPECT_EQ(services.calls, (Calls{"open 553"}));
    services.calls.clear();
    return read(kReport);
  }

  // What a sound run leaves when it goes without finishing at this point,
  // told by how far the run has got and not by what the file holds now (a
  // run that spoilt the older report before it opened its own would have
  // that taken for sound): the run's report once that is written whole,
  // else none once the run has opened its report file (a File Input run
  // rewrote the results file since `rewritesBefore`, a Directory Input run
  // holds its list output open), else the older report.
  static Left soundAtThisPoint(const std::string& runsReport, std::uint64_t rewritesBefore) {
    if (exists(kReport) && read(kReport) == runsReport) return Left::runsReport;
    const bool opened = ResultsFileRewrites() != rewritesBefore || listOutput.isOpen();
    return opened ? Left::noReport : Left::olderReport;
  }

  static void expectLeft(Left expected, const std::string& runsReport) {
    SCOPED_TRACE(NameOf(expected));
    switch (expected) {
      case Left::olderReport: EXPECT_EQ(read(kReport), kOlderReport); break;
      case Left::noReport: EXPECT_FALSE(exists(kReport)); break;
      case Left::runsReport: EXPECT_EQ(read(kReport), runsReport); break;
    }
  }

  // Nothing of the run stays open or filled.
  void expectCleanedUp(const RunCase& c) const {
    EXPECT_FALSE(listOutput.isOpen());
    if (c.average) {
      EXPECT_TRUE(HistoryCleared());
    }
  }
};

// Stands in front of the watcher that stops the work and notes, when that
// asks for the stop, what a sound run leaves stopped there.
class NotingWhatIsLeft : public progress::WorkWatcher {
 public:
  explicit NotingWhatIsLeft(std::function<void()> note)
      : note_(std::move(note)), stopping_(progress::InstallWorkWatcher(this, std::chrono::milliseconds(0))) {}
  ~NotingWhatIsLeft() override { progress::InstallWorkWatcher(stopping_, std::chrono::milliseconds(0)); }

  bool Watch() override {
    const bool stop = stopping_->Watch();
    if (stop) note_();
    return stop;
  }

 private:
  std::function<void()> note_;
  progress::WorkWatcher* stopping_;
};

TEST_F(UnfinishedRuns, AStoppedRunLeavesTheOlderReportUntilItHasBegunToWriteItAndThenNone) {
  const auto stopEverywhere = [this](const RunCase& c) {
    SCOPED_TRACE(c.what);
    const std::string runsReport = prepare(c);
    int olderKept = 0;
    Left expected = Left::noReport;
    const int stops = StopEverywhere(
        [&] {
          write(kReport, kOlderReport);
          const std::uint64_t rewrites = ResultsFileRewrites();
          const NotingWhatIsLeft noting([&] { expected = soundAtThisPoint(runsReport, rewrites); });
          c.run();
        },
        [&](int stopAt) {
          SCOPED_TRACE(stopAt);
          EXPECT_TRUE(services.calls.empty()) << services.calls.front();
          expectCleanedUp(c);
          expectLeft(expected, runsReport);
          if (expected == Left::olderReport) ++olderKept;
        });
    EXPECT_GT(stops, 3);
    if (c.opensReportLate) {
      EXPECT_GT(olderKept, 0) << "no stop came before the report opened";
    }
    EXPECT_EQ(services.calls, (Calls{"open 553"}));
    EXPECT_EQ(read(kReport), runsReport);
  };
  for (const RunCase& c : smallRuns) stopEverywhere(c);
  for (const RunCase& c : tablesBeyondABlock) stopEverywhere(c);
}

// Which watches fall where depends on the machine's pace, so the stop in
// mid-table is asked for where it is seen: the report file then holds the
// start of the run's table, cut inside a line.
TEST_F(UnfinishedRuns, ARunStoppedWhileItsTableIsHalfWrittenLeavesNoReport) {
  for (const RunCase& c : tablesBeyondABlock) {
    SCOPED_TRACE(c.what);
    const std::string runsReport = prepare(c);
    write(kReport, kOlderReport);
    bool halfWritten = false;
    {
      const StoppingWhen watcher([&] {
        const std::string now = exists(kReport) ? read(kReport) : "";
        halfWritten = !now.empty() && now.size() < runsReport.size() && runsReport.starts_with(now) &&
                      !now.ends_with("\r\n");
        return halfWritten;
      });
      EXPECT_THROW(c.run(), progress::WorkStopped);
    }
    EXPECT_TRUE(halfWritten) << "no watch came in mid-table";
    EXPECT_TRUE(services.calls.empty()) << services.calls.front();
    expectCleanedUp(c);
    expectLeft(Left::noReport, runsReport);
  }
}

// The engine turns an allocation that fails inside it into the failure of
// its operation, and the run goes on to show its report; any other failure
// ends the run.
TEST_F(UnfinishedRuns, ARunThatRunsOutOfMemoryLeavesTheOlderReportUntilItHasBegunToWriteItAndThenNone) {
  for (const RunCase& c : smallRuns) {
    SCOPED_TRACE(c.what);
    const std::string runsReport = prepare(c);
    write(kReport, kOlderReport);
    long long allocations = 0;
    {
      const auto counting = FailingAllocations::Counting();
      c.run();
      allocations = counting.allocations();
    }
    int olderKept = 0, removed = 0;
    for (long long n = 1; n <= allocations; ++n) {
      SCOPED_TRACE(n);
      write(kReport, kOlderReport);
      services.calls.clear();
      Left expected = Left::noReport;
      bool ranOutOfMemory = false;
      const std::uint64_t rewrites = ResultsFileRewrites();
      try {
        const auto failing =
            FailingAllocations::TheNth(n, [&] { expected = soundAtThisPoint(runsReport, rewrites); });
        c.run();
      } catch (const std::bad_alloc&) {
        ranOutOfMemory = true;
      }
      expectCleanedUp(c);
      if (!ranOutOfMemory) {
        kv_TakeStopReason();
        EXPECT_FALSE(services.calls.empty()) << "the run said how it ended";
        continue;
      }
      expectLeft(expected, runsReport);
      olderKept += expected == Left::olderReport;
      removed += expected == Left::noReport;
    }
    if (c.opensReportLate) {
      EXPECT_GT(olderKept, 0) << "no allocation failed before the report opened";
    }
    EXPECT_GT(removed, 0) << "no allocation failed once the report had opened";
  }
}

// While it lives, no file of the process grows beyond `bytes`: a write past
// them fails as it does on a full disk (the signal that would end the
// process instead is ignored meanwhile). Nothing may be printed meanwhile:
// a log that the output goes to is a file too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool set() const { return set_; }

 private:
  rlimit before_{};
  void (*signal_)(int);
  bool set_ = false;
};

// A disk with room for all but the last byte of a run's report (its table,
// or the list output of a Directory Input run): every other file of the run
// and the report's first block are written, its last write fails. The run
// says it could not write (46) and leaves no report, neither the older one,
// which it emptied, nor the part of its own that it wrote.
TEST_F(UnfinishedRuns, ARunWhoseReportTheDiskHasNoRoomForLeavesNoPartOfIt) {
  for (const RunCase& c : reportsBeyondABlock) {
    SCOPED_TRACE(c.what);
    const std::string runsReport = prepare(c);
    write(kReport, kOlderReport);
    bool limited = false;
    {
      const FileSizeLimit fullDisk(runsReport.size() - 1);
      limited = fullDisk.set();
      c.run();
    }
    ASSERT_TRUE(limited) << "the size of a file could not be limited";
    EXPECT_EQ(services.calls, (Calls{"info 46"}));
    expectCleanedUp(c);
    expectLeft(Left::noReport, runsReport);
  }
}

}  // namespace
