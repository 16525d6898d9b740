#include "progress/work_progress.h"

#include <algorithm>
#include <chrono>

namespace progress {
namespace {

using Clock = std::chrono::steady_clock;

// The clock is read about once a millisecond of work: the number of
// frequent boundaries between readings follows the pace they came at since
// the last reading, growing at most kMostGrowth-fold at a time.
constexpr auto kReadingInterval = std::chrono::milliseconds(1);
constexpr std::int64_t kMostGrowth = 8;
constexpr std::int64_t kMostBoundariesPerReading = std::int64_t{1} << 30;

WorkWatcher* watcher = nullptr;
Clock::duration watchInterval = kWatchInterval;
std::int64_t boundariesPerReading = 1;
Clock::time_point lastReading;
Clock::time_point lastWatch;
// The boundaries up to the last reading of the clock.
std::int64_t boundariesCounted = 0;

// The frequent boundaries since the last reading of the clock.
std::int64_t boundariesSinceReading() {
  return boundariesPerReading - std::max<std::int64_t>(detail::boundariesLeft, 0);
}

// The watcher runs at the first reading, then every watchInterval.
void startCount(Clock::time_point now) {
  boundariesCounted += boundariesSinceReading();
  boundariesPerReading = 1;
  detail::boundariesLeft = 1;
  lastReading = now;
  lastWatch = now - watchInterval;
}

}  // namespace

namespace detail {

std::int64_t boundariesLeft = 1;

void readClock(bool slowBoundary) {
  const Clock::time_point now = Clock::now();
  const std::int64_t passed = boundariesSinceReading();
  boundariesCounted += passed + (slowBoundary ? 1 : 0);
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - lastReading).count();
  if (slowBoundary) {
    // The frequent boundaries after it may be of another kind and far
    // slower: their count starts small again.
    boundariesPerReading = 1;
  } else if (passed > 0 && elapsed > 0) {
    const auto paced = static_cast<std::int64_t>(static_cast<double>(passed) *
                                                 std::chrono::nanoseconds(kReadingInterval).count() / elapsed);
    boundariesPerReading = std::clamp<std::int64_t>(
        paced, 1, std::min(boundariesPerReading * kMostGrowth, kMostBoundariesPerReading));
  }
  lastReading = now;
  boundariesLeft = boundariesPerReading;
  if (watcher == nullptr || now - lastWatch < watchInterval) return;
  const bool stop = watcher->Watch();
  // The watcher's own time (painting, a question) is no work.
  lastReading = lastWatch = Clock::now();
  if (stop) throw WorkStopped{};
}

}  // namespace detail

std::int64_t BoundariesReached() { return boundariesCounted + boundariesSinceReading(); }

WorkWatcher* InstallWorkWatcher(WorkWatcher* newWatcher, std::chrono::milliseconds interval) {
  WorkWatcher* previous = watcher;
  watcher = newWatcher;
  watchInterval = interval;
  startCount(Clock::now());
  return previous;
}

}  // namespace progress
