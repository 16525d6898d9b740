#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A directory of its own for one test's files, removed with everything in it
// when the object goes. Test cases may run in parallel, so none share a file.
class ScratchFiles {
 public:
  ScratchFiles();
  ~ScratchFiles();
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  // Writes contents (byte for byte) to the named file and returns its path.
  std::string write(const std::string& name, const std::string& contents) const;
  std::string path(const std::string& name) const;
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
};

}  // namespace testing_support
