#include "engine/store/random_generator.h"

#include <gtest/gtest.h>

// Each test case runs in a process of its own (ctest runs the discovered cases
// one by one), so this sees the sequence from its start.
TEST(RandomGenerator, FirstDrawsOfAFreshProcess) {
  const int expected[] = {346, 130, 10982, 1090, 11656};
  for (int value : expected) EXPECT_EQ(engine::randomNext(), value);
}
