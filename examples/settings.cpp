/*
 * Holds the process-wide generator settings and derives the one-group shifter's vector length.
 */
#include "examples/settings.h"

#include <algorithm>
#include <limits>

std::uint32_t ShifterNeuronCountFor(std::uint32_t shifterBits) {
  // Computed in 64 bits, so the product cannot wrap. For example, 15 bits gives 33, the default
  // shifterNeuronCount.
  const std::uint64_t count = 2 * static_cast<std::uint64_t>(shifterBits) + 3;
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(count, std::numeric_limits<std::uint32_t>::max()));
}

ExampleSettings exampleSettings;
