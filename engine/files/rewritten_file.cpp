/*
 * Opens a file for writing without truncating it in one call. A regular file's old bytes are cut
 * from the end kCutStep at a time, with a progress boundary between cuts. The writing then goes on
 * through a freshly opened descriptor. write and close wrap the POSIX calls.
 */
#include "engine/files/rewritten_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "progress/work_progress.h"

namespace engine {
namespace {

// Without truncating: a file's old bytes go in steps.
int openForWriting(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666); }

}  // namespace

bool RewrittenFile::open(const std::string& path) {
  if (isOpen()) return false;
  fd_ = openForWriting(path);
  if (!isOpen()) return false;
  struct stat status {};
  if (fstat(fd_, &status) != 0) {
    close();
    return false;
  }
  // Devices, pipes and files that are already empty need no cutting.
  if (!S_ISREG(status.st_mode) || status.st_size == 0) return true;
  bool emptied = false;
  try {
    emptied = cutInSteps(static_cast<std::uint64_t>(status.st_size));
  } catch (...) {
    // A stop thrown at a boundary cuts the rest at once, closes the descriptor and passes the stop
    // on, leaving the file empty.
    ftruncate(fd_, 0);
    close();
    throw;
  }
  if (!emptied) {
    close();
    return false;
  }
  goOnThroughFreshDescriptor(path);
  return true;
}

// From the end, a step at a time.
bool RewrittenFile::cutInSteps(std::uint64_t size) {
  for (;;) {
    // A 40 MiB file with a 16 MiB step is cut to 24, then 8, then 0. A boundary follows only the
    // first two cuts.
    size = size > kCutStep ? size - kCutStep : 0;
    if (ftruncate(fd_, static_cast<off_t>(size)) != 0) return false;
    if (size == 0) return true;
    progress::atSlowBoundary();
  }
}

// Where no other descriptor can be had, the one that cut the file serves.
void RewrittenFile::goOnThroughFreshDescriptor(const std::string& path) {
  const int fresh = openForWriting(path);
  if (fresh < 0) return;
  ::close(fd_);
  fd_ = fresh;
}

bool RewrittenFile::write(std::string_view bytes) {
  if (!isOpen()) return false;
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
    // A call that a signal interrupts is retried. After a partial write, the written prefix is
    // dropped and the loop goes on.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool RewrittenFile::close() {
  if (!isOpen()) return false;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return closed;
}

}  // namespace engine
