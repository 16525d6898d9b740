#pragma once

namespace testing_support {

// Runs the current test case again in a new process of this test program, filtered to that case alone, so that
// it sees the process-wide state of a fresh start: the shared random sequence from its first draw, the output
// stream never used, nothing of earlier cases held in memory. Returns true in the calling process once the
// child has ended (the child's failure is this case's failure; its report is printed above), false in the
// child, which goes on with the case:
//
//   if (testing_support::RerunInAFreshProcess()) return;
bool RerunInAFreshProcess();

// Draw number `index` (from 1) of the shared random sequence of a fresh process, worked out on its own.
int DrawOfAFreshProcess(int index);

}  // namespace testing_support
