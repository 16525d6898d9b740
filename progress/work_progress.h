#pragma once

#include <chrono>
#include <cstdint>

// How a long operation of the engine, the predictor, the generators or the
// editor's opening of a file lets the window live while it runs on the
// window's own thread, and how it is stopped. The operation calls a boundary
// at its natural breaks: frequent ones (a batch of candidates, a pattern, a
// row) only count down and look at the clock about once a millisecond of
// work; seldom ones (a recognition vector, a file, a pass, a page) look at it
// each time. Every kWatchInterval of work the installed watcher runs (the
// window paints and takes its Stop). When the watcher asks for a stop, the
// boundary throws WorkStopped: the work unwinds to the command that started
// it, every file and stream on the way closed or removed by its owner, and
// the command reports it.
namespace progress {

// Thrown out of a boundary once the work is to stop. No boundary is reached
// in a destructor, so it never meets another exception.
struct WorkStopped {};

class WorkWatcher {
 public:
  virtual ~WorkWatcher() = default;
  // Called at the first boundary after it was installed, then about every
  // interval of work; true stops the work.
  virtual bool Watch() = 0;
};

inline constexpr std::chrono::milliseconds kWatchInterval{25};

// Installs the watcher (nullptr removes it) and starts the count afresh;
// returns the previous watcher. The caller keeps ownership. An interval of
// 0 watches at every reading of the clock (tests stop work there).
WorkWatcher* InstallWorkWatcher(WorkWatcher* watcher, std::chrono::milliseconds interval = kWatchInterval);

// The boundaries reached since the program started, frequent and seldom
// ones alike. Tests measure a phase's boundaries against its work (one per
// pattern, row, piece or page), whatever the machine's pace.
std::int64_t BoundariesReached();

namespace detail {
// Frequent boundaries left before the clock is read again.
extern std::int64_t boundariesLeft;
void readClock(bool slowBoundary);
}  // namespace detail

#ifndef QV_WITHOUT_PROGRESS
// A frequent boundary of the running work; throws WorkStopped when the work
// is to stop. One kind of frequent boundary comes at about the same pace;
// where the kind changes, a seldom boundary lies between them.
inline void atBoundary() {
  if (--detail::boundariesLeft <= 0) detail::readClock(false);
}

// A seldom boundary (at least microseconds of work apart); throws
// WorkStopped when the work is to stop.
inline void atSlowBoundary() { detail::readClock(true); }
#else
// The benches' reference build of the engine: no boundaries at all.
inline void atBoundary() {}
inline void atSlowBoundary() {}
#endif

}  // namespace progress
