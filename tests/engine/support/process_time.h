#pragma once

#include <sys/resource.h>

#include <ctime>

namespace process_time {

// Processor time of this process, kernel time included (writing an output
// file is part of a run), so that other load on the machine counts less.
inline double seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The part of it spent in the kernel, as the kernel splits its accounting
// (by clock ticks: a share is only meaningful over many milliseconds).
inline double kernelSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
}

}  // namespace process_time
