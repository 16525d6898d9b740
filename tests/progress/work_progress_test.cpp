#include "progress/work_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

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

// Work that costs about `micros` microseconds of the processor.
void spin(int micros) {
  const Clock::time_point end = Clock::now() + std::chrono::microseconds(micros);
  while (Clock::now() < end) {
  }
}

// Runs boundaries of the given cost for the given time.
void workFor(std::chrono::milliseconds duration, const std::function<void()>& boundary) {
  const Clock::time_point end = Clock::now() + duration;
  while (Clock::now() < end) boundary();
}

TEST(WorkProgress, TheWatcherRunsAtTheFirstBoundaryThenEveryIntervalOfWork) {
  CountingWatcher watcher;
  progress::atBoundary();
  EXPECT_EQ(watcher.calls, 1) << "at once, so that a stop requested before the work stops it at its start";
  workFor(10 * progress::kWatchInterval, [] { progress::atBoundary(); });
  EXPECT_GE(watcher.calls, 1 + 5);
  EXPECT_LE(watcher.calls, 1 + 11);
}

TEST(WorkProgress, AStopThrowsAtTheBoundaryWhereTheWatcherAsksForIt) {
  CountingWatcher watcher(3);
  int boundaries = 0;
  const auto work = [&] {
    for (;;) {
      progress::atSlowBoundary();
      ++boundaries;
      spin(static_cast<int>(std::chrono::microseconds(progress::kWatchInterval).count() / 2));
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
    int micros;  // the cost of one boundary after the fast phase
  };
  for (const Case& c : {Case{"a tenth of a millisecond", 100}, Case{"two milliseconds", 2000}}) {
    SCOPED_TRACE(c.what);
    CountingWatcher watcher;
    workFor(std::chrono::milliseconds(40), [] { progress::atBoundary(); });
    progress::atSlowBoundary();
    const Clock::time_point slowStart = Clock::now();
    const int callsBefore = watcher.calls;
    while (watcher.calls == callsBefore) {
      progress::atBoundary();
      spin(c.micros);
    }
    EXPECT_LT(watcher.lastCall - slowStart, 4 * progress::kWatchInterval);
  }
}

}  // namespace
