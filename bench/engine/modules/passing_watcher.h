#pragma once

#include "progress/work_progress.h"

// Installed while it lives, it lets the work go on, as the window's watcher
// does until Stop, at the window's interval.
class PassingWatcher : public progress::WorkWatcher {
 public:
  PassingWatcher() : previous_(progress::InstallWorkWatcher(this)) {}
  ~PassingWatcher() override { progress::InstallWorkWatcher(previous_); }
  PassingWatcher(const PassingWatcher&) = delete;
  PassingWatcher& operator=(const PassingWatcher&) = delete;
  bool Watch() override { return false; }

 private:
  progress::WorkWatcher* previous_;
};
