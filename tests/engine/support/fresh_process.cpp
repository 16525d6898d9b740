#include "fresh_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace testing_support {
namespace {

// In the child's environment: the case it runs again, and the pipe on which it says that it got there (a
// filter that selects nothing would otherwise pass unseen).
constexpr std::string_view kCaseVariable = "QV_FRESH_PROCESS_CASE";
constexpr std::string_view kReportVariable = "QV_FRESH_PROCESS_REPORT";

std::string currentCaseName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// This process's environment with the child's two variables set.
std::vector<std::string> childEnvironment(const std::string& caseName, int reportChannel) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!startsWith(*variable, kCaseVariable) && !startsWith(*variable, kReportVariable)) {
      variables.emplace_back(*variable);
    }
  }
  variables.push_back(std::string(kCaseVariable) + "=" + caseName);
  variables.push_back(std::string(kReportVariable) + "=" + std::to_string(reportChannel));
  return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child: tells the parent that the case is running, once (the channel is not passed on).
void reportArrival() {
  const std::string variable(kReportVariable);
  const char* channel = std::getenv(variable.c_str());
  if (channel == nullptr) return;
  const int fd = std::atoi(channel);
  ::unsetenv(variable.c_str());
  [[maybe_unused]] const ssize_t written = ::write(fd, "1", 1);
  ::close(fd);
}

// Runs the case in a child; empty when it passed, else what went wrong.
std::string runChild(const std::string& caseName, bool& arrived) {
  int channel[2];
  if (::pipe(channel) != 0) return "could not open a pipe to a fresh process";
  ::fcntl(channel[0], F_SETFD, FD_CLOEXEC);
  // The program of this process by its own link, so it runs from whatever folder the test runs in.
  std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=" + caseName, "--gtest_repeat=1"};
  std::vector<std::string> environment = childEnvironment(caseName, channel[1]);
  std::vector<char*> argv = pointersTo(arguments);
  std::vector<char*> envp = pointersTo(environment);
  std::fflush(nullptr);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data());
  ::close(channel[1]);
  std::string failure;
  int status = 0;
  if (spawned != 0) {
    failure = "could not start a fresh process";
  } else if (::waitpid(child, &status, 0) != child) {
    failure = "lost the fresh process";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    failure = "failed in a fresh process (its report is above)";
  }
  char byte = 0;
  arrived = ::read(channel[0], &byte, 1) == 1;
  ::close(channel[0]);
  return failure;
}

}  // namespace

bool RerunInAFreshProcess() {
  const std::string caseName = currentCaseName();
  if (const char* rerun = std::getenv(std::string(kCaseVariable).c_str()); rerun != nullptr && caseName == rerun) {
    reportArrival();
    return false;
  }
  bool arrived = false;
  const std::string failure = runChild(caseName, arrived);
  if (!failure.empty()) {
    ADD_FAILURE() << caseName << ": " << failure;
  } else if (!arrived) {
    ADD_FAILURE() << caseName << ": the fresh process did not run the case";
  }
  return true;
}

int DrawOfAFreshProcess(int index) {
  std::uint32_t seed = 1;
  for (int i = 0; i < index; ++i) seed = seed * 22695477u + 1u;  // wraps modulo 2^32
  return static_cast<int>((seed >> 16) & 0x7fffu);
}

}  // namespace testing_support
