/*
 * Reruns the case in a fresh process and checks that the shared random sequence starts with five
 * fixed draws.
 */
#include "engine/store/random_generator.h"

#include <gtest/gtest.h>

#include "fresh_process.h"

TEST(RandomGenerator, FirstDrawsOfAFreshProcess) {
  if (testing_support::RerunInAFreshProcess()) return;
  const int expected[] = {346, 130, 10982, 1090, 11656};
  for (int value : expected) EXPECT_EQ(engine::randomNext(), value);
}
