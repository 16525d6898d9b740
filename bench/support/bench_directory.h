#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh directory under the system's temporary one, current while the object lives, removed with what the
// work left in it.
class BenchDirectory {
 public:
  explicit BenchDirectory(const std::string& name)
      : previous_(std::filesystem::current_path()),
        directory_(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    std::filesystem::current_path(directory_);
  }
  ~BenchDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;

 private:
  std::filesystem::path previous_, directory_;
};
