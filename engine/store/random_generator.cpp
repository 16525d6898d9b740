/*
 * Steps a 32-bit linear congruential state and returns bits 16 to 30 of it.
 */
#include "engine/store/random_generator.h"

#include <cstdint>

namespace engine {
namespace {
std::uint32_t seed = 1;
}

int randomNext() {
  seed = seed * 22695477u + 1u;  // wraps modulo 2^32
  // From seed 1, the first state is 22695478, so the first draw is 346.
  return static_cast<int>((seed >> 16) & 0x7fffu);
}

}  // namespace engine
