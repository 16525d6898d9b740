/*
 * Runs work in a forked child and passes the text it returns back through a pipe. The parent reads
 * until end of file, then waits for the child and turns a signal or a nonzero exit status into a
 * failure message.
 */
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace testing_support {

ChildOutcome RunInAChild(const std::function<std::string()>& work) {
  // Flushed first so that buffered output is not written twice, once by each process.
  std::cout.flush();
  std::fflush(nullptr);
  int channel[2];
  if (::pipe(channel) != 0) return {"", "could not open a pipe to a child process"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ::alarm(120);
    const std::string text = work();
    for (std::size_t written = 0; written < text.size();) {
      const ssize_t n = ::write(channel[1], text.data() + written, text.size() - written);
      if (n <= 0) ::_exit(2);
      written += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  ChildOutcome outcome;
  char buffer[256];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    outcome.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(channel[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) {
    outcome.failure = "could not run the work in a child process";
  } else if (WIFSIGNALED(status)) {
    outcome.failure = "the child process died of signal " + std::to_string(WTERMSIG(status));
  } else if (WEXITSTATUS(status) != 0) {
    outcome.failure = "the child process exited with status " + std::to_string(WEXITSTATUS(status));
  }
  return outcome;
}

}  // namespace testing_support
