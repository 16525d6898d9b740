// The main of the test programs without windows.
#include <gtest/gtest.h>

#include "clean_state.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RunCasesCheckingTheirState(new CleanState);
}
