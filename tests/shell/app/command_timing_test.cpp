// The program's own timing of a long command, with no seam set: its
// progress window comes up at the first watch once half a second of work
// has passed, and its work is watched every 25 ms of work. Each watch is
// placed among the work's own readings of the clock, so that the test holds
// on a loaded machine as on an idle one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "generous_wait.h"
#include "progress/work_progress.h"
#include "running_app.h"
#include "shell/app/command_work.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kThreeNeuronsBest = 484;
constexpr auto kHalfASecond = 500ms;
constexpr auto kWatchInterval = 25ms;

// The command watch of the program, each of its watches noted as it comes.
class NotedCommandWork : public CommandWork {
 public:
  using CommandWork::CommandWork;

  struct Noted {
    Clock::time_point from;  // before the watch
    Clock::time_point to;    // after it
    bool shown;              // the progress window was up after it
  };
  std::vector<Noted> watches;

  bool Watch() override {
    const Clock::time_point from = Clock::now();
    const bool stop = CommandWork::Watch();
    watches.push_back({from, Clock::now(), Working()});
    return stop;
  }
};

// Where the work was at the boundary of a watch: the work's reading of the
// clock before the boundary before it, and its readings around the boundary
// itself.
struct WatchedBoundary {
  Clock::time_point boundaryBeforeIt;
  Clock::time_point before;
  Clock::time_point after;
};

// The first watch that breaks a rule of the interval, with what it broke; none when all keep them.
std::optional<std::string> FirstOffTheInterval(const std::vector<NotedCommandWork::Noted>& watches,
                                                const std::vector<WatchedBoundary>& boundaries) {
  for (std::size_t i = 1; i < watches.size() && i < boundaries.size(); ++i) {
    if (watches[i].from - watches[i - 1].to < kWatchInterval) {
      return "watch " + std::to_string(i) + " came before 25 ms of work";
    }
    // The boundary before the watching one came before 25 ms of work, or it would have been watched.
    if (boundaries[i].boundaryBeforeIt - boundaries[i - 1].after >= kWatchInterval) {
      return "watch " + std::to_string(i) + " came later than the first boundary after 25 ms of work";
    }
  }
  return std::nullopt;
}

TEST(CommandTiming, TheProgressWindowComesUpAfterHalfASecondOfWorkWhichIsWatchedEvery25Ms) {
  RunningApp running(RunningApp::Commands::TimedAsInTheProgram);
  NotedCommandWork work(running.frame(), running.app());
  // Some watches with the window up, after those before it; far fewer than a watch at every boundary gives.
  constexpr std::size_t kWatchesAfterTheWindow = 8;
  constexpr std::size_t kMostWatches = 1000;
  std::vector<WatchedBoundary> boundaries;
  std::optional<std::size_t> shownAt;
  Clock::time_point workStart;
  const Clock::time_point beforeTheCommand = Clock::now();
  work.Run(kThreeNeuronsBest, [&] {
    workStart = Clock::now();
    const Clock::time_point giveUp = workStart + std::chrono::milliseconds(kGenerousWaitMs);
    Clock::time_point boundaryBefore = workStart;
    while (Clock::now() < giveUp && work.watches.size() < kMostWatches) {
      const std::size_t watches = work.watches.size();
      const Clock::time_point before = Clock::now();
      progress::atSlowBoundary();
      const Clock::time_point after = Clock::now();
      if (work.watches.size() != watches) {
        boundaries.push_back({boundaryBefore, before, after});
        if (!shownAt && work.watches.back().shown) shownAt = work.watches.size() - 1;
        if (shownAt && work.watches.size() > *shownAt + kWatchesAfterTheWindow) break;
      }
      boundaryBefore = before;
    }
    return true;
  });

  ASSERT_EQ(boundaries.size(), work.watches.size());
  EXPECT_EQ(FirstOffTheInterval(work.watches, boundaries), std::nullopt);
  ASSERT_TRUE(shownAt.has_value()) << "the window came up";
  ASSERT_GT(*shownAt, 0u) << "not at the work's first watch";
  EXPECT_GE(work.watches[*shownAt].to - beforeTheCommand, kHalfASecond) << "not before half a second";
  EXPECT_LT(work.watches[*shownAt - 1].from - workStart, kHalfASecond) << "at the first watch after it";
  EXPECT_EQ(ProgressWindow(), nullptr) << "gone with the command";
}

}  // namespace
