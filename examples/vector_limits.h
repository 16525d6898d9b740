#pragma once

#include <cstdint>

// The longest vector, in neurons, that the segment-counter and shifter
// generators build.
inline constexpr std::int64_t kMaxVectorLength = 100000;
