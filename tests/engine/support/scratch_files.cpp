/*
 * Makes a directory of its own under the system temporary directory, named by process id and a
 * counter. The destructor removes it with all its contents. path joins a name onto it, and write
 * replaces a file's contents.
 */
#include "scratch_files.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace testing_support {

ScratchFiles::ScratchFiles() {
  // The atomic counter keeps names apart across threads, and the pid keeps them apart across
  // processes.
  static std::atomic<int> serial{0};
  directory_ = std::filesystem::temp_directory_path() /
               ("qv-engine-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::create_directories(directory_);
}

ScratchFiles::~ScratchFiles() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(directory_, ignored);
}

std::string ScratchFiles::path(const std::string& name) const { return (directory_ / name).string(); }

std::string ScratchFiles::write(const std::string& name, const std::string& contents) const {
  const std::string file = path(name);
  // The temporary stream closes at the end of the statement, so the file is complete when the path
  // is returned. A failed open goes unreported.
  std::ofstream(file, std::ios::binary) << contents;
  return file;
}

}  // namespace testing_support
