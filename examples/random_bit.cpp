/*
 * Draws one shifter input bit, and ones grow rarer as shifterBits grows.
 */
#include "examples/random_bit.h"

#include <cstdint>

#include "engine/store/random_generator.h"
#include "examples/settings.h"

namespace {

// The divisor m: for example, 15 bits gives 3, so a draw divisible by 3 yields '1'.
int OneIn(std::uint32_t bits) {
  if (bits <= 10) return 2;
  if (bits <= 20) return 3;
  if (bits <= 40) return 5;
  if (bits <= 100) return 10;
  return 12;
}

}  // namespace

char RandomBit() { return engine::randomNext() % OneIn(exampleSettings.shifterBits) == 0 ? '1' : '0'; }
