#pragma once

#include <ctime>

namespace process_time {

// Processor time of this process, kernel time included (writing an output
// file is part of a run), so that other load on the machine counts less.
inline double seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace process_time
