#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// After every test case, each part of the process-wide state that a case can change is checked against its
// clean value and put back: the case that left it otherwise fails, saying what it left, and the next case
// starts clean whatever the order of the cases. Every program checks the current directory and that no
// watcher of long work is installed; a suite adds the state of its own subsystems.
class CleanState : public ::testing::EmptyTestEventListener {
 public:
  // Puts the part back; returns what the case left there, empty when the part was clean.
  using Restore = std::function<std::string()>;

  // The current directory at the start of the run and no work watcher.
  CleanState();
  void Add(Restore restore);

  void OnTestEnd(const ::testing::TestInfo& test) override;

 private:
  std::vector<Restore> parts_;
};

// Runs the cases of the program with the state checked after each; returns RUN_ALL_TESTS's result. Takes
// ownership of the listener.
int RunCasesCheckingTheirState(CleanState* state);
