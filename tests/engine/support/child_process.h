#pragma once

#include <functional>
#include <string>

namespace testing_support {

// What work() returned in a forked child process, or how the child died.
struct ChildOutcome {
  std::string text;
  std::string failure;  // empty when the child ended well
};

// Runs work in a forked child of this process, which starts from this
// process's state and leaves it untouched; a crash of the child is reported
// instead of ending the test program.
ChildOutcome RunInAChild(const std::function<std::string()>& work);

}  // namespace testing_support
