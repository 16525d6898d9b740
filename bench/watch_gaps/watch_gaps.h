#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "progress/work_progress.h"

// How often a long command lets the window live: the watcher that the program installs for each command,
// at its own interval, noting the time of every watch. The gaps are the stretches of work in which the
// window neither paints nor takes Stop: from the command's start to the first watch, between two watches,
// and from the last watch to the command's end.
class WatchGaps : public progress::WorkWatcher {
 public:
  using Clock = std::chrono::steady_clock;

  bool Watch() override {
    watches_.push_back(Clock::now());
    return false;
  }

  // One command run under watch: the watcher installed while it lives.
  class Run {
   public:
    explicit Run(WatchGaps& gaps) : gaps_(gaps) {
      gaps_.watches_.clear();
      gaps_.start_ = Clock::now();
      previous_ = progress::InstallWorkWatcher(&gaps_, progress::kWatchInterval);
    }
    ~Run() {
      gaps_.end_ = Clock::now();
      progress::InstallWorkWatcher(previous_);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

   private:
    WatchGaps& gaps_;
    progress::WorkWatcher* previous_;
  };

  // Of the last run, in milliseconds. A run without a watch has its whole time before the first one.
  double firstWatchMs() const { return ms((watches_.empty() ? end_ : watches_.front()) - start_); }
  double longestGapMs() const {
    Clock::duration longest{};
    Clock::time_point previous = start_;
    for (const Clock::time_point watch : watches_) {
      longest = std::max(longest, watch - previous);
      previous = watch;
    }
    return ms(std::max(longest, end_ - previous));
  }
  double runMs() const { return ms(end_ - start_); }
  double watches() const { return static_cast<double>(watches_.size()); }

 private:
  static double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

  std::vector<Clock::time_point> watches_;
  Clock::time_point start_, end_;
};

// Runs the command once under watch as the benchmark's one iteration, then the plain reference (when there
// is one) timed apart from the iteration, and reports the gaps (and the run's time over the reference's). Each repetition gives one
// value of each counter.
template <class Command>
void WatchOnce(benchmark::State& state, Command&& command, const std::function<void()>& reference = {}) {
  WatchGaps gaps;
  double plainMs = 0;
  for (auto _ : state) {
    // The memory the last repetition left goes back to the system first: a command touches fresh pages
    // as it does in a program that has not yet run it, and every repetition pays the same for them.
    malloc_trim(0);
    {
      const WatchGaps::Run run(gaps);
      command();
    }
    state.SetIterationTime(gaps.runMs() / 1e3);
    if (!reference) continue;
    const auto plainStart = WatchGaps::Clock::now();
    reference();
    plainMs = std::chrono::duration<double, std::milli>(WatchGaps::Clock::now() - plainStart).count();
  }
  state.counters["first_watch_ms"] = gaps.firstWatchMs();
  state.counters["longest_gap_ms"] = gaps.longestGapMs();
  state.counters["run_ms"] = gaps.runMs();
  state.counters["watches"] = gaps.watches();
  if (reference) {
    state.counters["plain_ms"] = plainMs;
    state.counters["ratio"] = gaps.runMs() / plainMs;
  }
}

// A case of the bench: one command a repetition, in milliseconds of its own time, with the largest value
// of each counter over the repetitions beside their median and spread.
inline void WatchedCase(benchmark::internal::Benchmark* b) {
  b->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->ComputeStatistics(
          "max", [](const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); });
}
