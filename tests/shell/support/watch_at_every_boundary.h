#pragma once

#include <chrono>

#include "shell/app/command_work.h"

// While it lives, a command is watched at every boundary of its work (each
// vector, block of a file and printed page, and each reading of the clock
// between them): work of a known number of boundaries has as many watches
// in it, whatever the machine's pace.
class WatchAtEveryBoundary {
 public:
  WatchAtEveryBoundary() : previous_(CommandWork::SetWatchInterval(std::chrono::milliseconds(0))) {}
  ~WatchAtEveryBoundary() { CommandWork::SetWatchInterval(previous_); }
  WatchAtEveryBoundary(const WatchAtEveryBoundary&) = delete;
  WatchAtEveryBoundary& operator=(const WatchAtEveryBoundary&) = delete;

 private:
  std::chrono::milliseconds previous_;
};
