#include "progress/work_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>

namespace {

using Clock = std::chrono::steady_clock;

// Counts its calls and asks for the stop at call stopAt (0: never).
class CountingWatcher : public progress::WorkWatcher {
 public:
  explicit CountingWatcher(int stopAt = 0) : stopAt_(stopAt) { previous_ = progress::InstallWorkWatcher(this); }
  ~CountingWatcher() override { progress::InstallWorkWatcher(previous_); }

  bool Watch() override {
    ++calls;
    lastCall = Clock::now();
    return calls == stopAt_;
  }

  int calls = 0;
  Clock::time_point lastCall;

 private:
  int stopAt_;
  progress::WorkWatcher* previous_ = nullptr;
};

// Work of at least `micros` microseconds.
void spin(int micros) {
  const Clock::time_point end = Clock::now() + std::chrono::microseconds(micros);
  while (Clock::now() < end) {
  }
}

// The clock is read about once a millisecond of work: with boundaries at
// least `micros` apart, at least once in this many of them.
int mostBoundariesPerReading(int micros) { return std::max(1, 1000 / micros); }

// Runs frequent boundaries, each after `micros` microseconds of work, until
// one of them runs the watcher, and returns how many came before it once a
// watch was due (an interval after `watchEnded`, the end of the boundary
// that watched last) without running it; `watchEnded` becomes the end of
// the one that watched. Measured in boundaries, not in time, it does not
// depend on how fast or loaded the machine is. Gives up at `mostDue`.
int dueBoundariesUnwatched(const CountingWatcher& watcher, Clock::time_point& watchEnded, int micros, int mostDue) {
  const int calls = watcher.calls;
  int due = 0;
  while (due <= mostDue) {
    spin(micros);
    const bool isDue = Clock::now() - watchEnded >= progress::kWatchInterval;
    progress::atBoundary();
    if (watcher.calls != calls) {
      watchEnded = Clock::now();
      return due;
    }
    if (isDue) ++due;
  }
  return due;
}

TEST(WorkProgress, TheWatcherRunsAtTheFirstBoundaryThenAtTheFirstReadingOfTheClockAfterEachInterval) {
  CountingWatcher watcher;
  progress::atBoundary();
  Clock::time_point watchEnded = Clock::now();
  EXPECT_EQ(watcher.calls, 1) << "at once, so that a stop requested before the work stops it at its start";
  constexpr int kMicros = 100;
  for (int call = 2; call <= 10; ++call) {
    SCOPED_TRACE(call);
    const Clock::time_point previous = watcher.lastCall;
    EXPECT_LT(dueBoundariesUnwatched(watcher, watchEnded, kMicros, 1000), mostBoundariesPerReading(kMicros))
        << "at the first reading of the clock once the interval has passed";
    EXPECT_GE(watcher.lastCall - previous, progress::kWatchInterval) << "not before it";
  }
}

TEST(WorkProgress, AStopThrowsAtTheBoundaryWhereTheWatcherAsksForIt) {
  CountingWatcher watcher(3);
  int boundaries = 0;
  const auto work = [&] {
    for (;;) {
      progress::atSlowBoundary();
      ++boundaries;
    }
  };
  EXPECT_THROW(work(), progress::WorkStopped);
  EXPECT_EQ(watcher.calls, 3);
  EXPECT_GE(boundaries, 4) << "the watcher runs only every interval of work";
}

// Frequent boundaries that come fast let many pass between two readings of
// the clock; slow ones after a seldom boundary must not wait for as many.
TEST(WorkProgress, SlowBoundariesAfterFastOnesAreWatchedAsPromptly) {
  struct Case {
    const char* what;
    int micros;  // the work before each boundary after the fast phase
  };
  for (const Case& c : {Case{"a tenth of a millisecond", 100}, Case{"two milliseconds", 2000}}) {
    SCOPED_TRACE(c.what);
    CountingWatcher watcher;
    Clock::time_point watchEnded = Clock::now();
    // Two intervals of boundaries as fast as they come, read ever more seldom.
    for (int watch = 0; watch < 3; ++watch) dueBoundariesUnwatched(watcher, watchEnded, 0, INT_MAX);
    progress::atSlowBoundary();
    EXPECT_LT(dueBoundariesUnwatched(watcher, watchEnded, c.micros, 1000), mostBoundariesPerReading(c.micros));
  }
}

// The count is exact whatever the pace: frequent boundaries read the clock
// seldom, a seldom one each time, and installing a watcher starts a new
// pacing, not a new count.
TEST(WorkProgress, EveryBoundaryIsCountedOnceWithOrWithoutAWatcher) {
  const std::int64_t before = progress::BoundariesReached();
  for (int i = 0; i < 100000; ++i) progress::atBoundary();
  progress::atSlowBoundary();
  {
    CountingWatcher watcher;
    for (int i = 0; i < 2500; ++i) {
      progress::atBoundary();
      if (i % 1000 == 0) progress::atSlowBoundary();
    }
  }
  progress::atBoundary();
  EXPECT_EQ(progress::BoundariesReached() - before, 100000 + 1 + 2500 + 3 + 1);
}

}  // namespace
