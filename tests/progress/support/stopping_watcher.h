#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "progress/work_progress.h"

// A watcher for tests, installed while it lives: it watches at every reading
// of the clock, counts its calls and asks for the stop at call stopAt (0:
// never), so that a larger stopAt stops the work later.
class StoppingWatcher : public progress::WorkWatcher {
 public:
  explicit StoppingWatcher(int stopAt = 0);
  ~StoppingWatcher() override;
  StoppingWatcher(const StoppingWatcher&) = delete;
  StoppingWatcher& operator=(const StoppingWatcher&) = delete;

  bool Watch() override { return ++calls_ == stopAt_; }
  int calls() const { return calls_; }

 private:
  int stopAt_;
  int calls_ = 0;
  progress::WorkWatcher* previous_;
};

// A watcher for tests, installed while it lives: it watches at every reading
// of the clock and asks for the stop at the first watch at which `due`
// holds (a `due` that only notes what it sees never stops the work).
class StoppingWhen : public progress::WorkWatcher {
 public:
  explicit StoppingWhen(std::function<bool()> due)
      : due_(std::move(due)), previous_(progress::InstallWorkWatcher(this, std::chrono::milliseconds(0))) {}
  ~StoppingWhen() override { progress::InstallWorkWatcher(previous_); }
  StoppingWhen(const StoppingWhen&) = delete;
  StoppingWhen& operator=(const StoppingWhen&) = delete;

  bool Watch() override { return due_(); }

 private:
  std::function<bool()> due_;
  progress::WorkWatcher* previous_;
};

// Runs `work` stopped at watcher call 1, 1 + stride, 1 + 2 stride, ...
// until it runs through, calling check(stopAt) after each stopped run;
// returns how many runs were stopped.
template <class Work, class Check>
int StopEverywhere(Work&& work, Check&& check, int stride = 1) {
  for (int stopAt = 1, stopped = 0;; stopAt += stride, ++stopped) {
    try {
      const StoppingWatcher watcher(stopAt);
      work();
      return stopped;
    } catch (const progress::WorkStopped&) {
    }
    check(stopAt);
  }
}
