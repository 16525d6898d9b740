#pragma once

#include <cstdint>

#include "progress/work_progress.h"

namespace testing_support {

// The boundaries reached while work() runs, frequent and seldom ones alike.
template <class Work>
std::int64_t BoundariesOf(Work&& work) {
  const std::int64_t before = progress::BoundariesReached();
  work();
  return progress::BoundariesReached() - before;
}

}  // namespace testing_support
