#pragma once

#include <chrono>
#include <cstdint>

#include "progress/work_progress.h"

// The cheap part of the window's watcher: it reads the clock, works out the
// seconds the progress window would show and lets the work go on (the
// painting is left out). It counts its calls, so a bench shows that the
// engine called it.
class CountingWatcher : public progress::WorkWatcher {
 public:
  using Clock = std::chrono::steady_clock;

  bool Watch() override {
    ++calls_;
    shownSeconds_ = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - workStart_).count();
    return false;
  }

  std::int64_t calls() const { return calls_; }

  // The watcher installed while it lives, at the window's interval, as the
  // window installs its own for each command it runs: by install, the
  // program's progress::InstallWorkWatcher or an engine module's.
  class Watching {
   public:
    using Install = progress::WorkWatcher* (*)(progress::WorkWatcher*, std::chrono::milliseconds);
    Watching(Install install, CountingWatcher& watcher) : install_(install) {
      watcher.workStart_ = Clock::now();
      previous_ = install(&watcher, progress::kWatchInterval);
    }
    ~Watching() { install_(previous_, progress::kWatchInterval); }
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

   private:
    Install install_;
    progress::WorkWatcher* previous_;
  };

 private:
  std::int64_t calls_ = 0;
  Clock::time_point workStart_;
  std::int64_t shownSeconds_ = 0;  // kept, as the window keeps what it shows
};
