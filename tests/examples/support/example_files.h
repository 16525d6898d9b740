#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh empty current directory for one test case, removed afterwards;
// the settings of the engine and the examples start from their defaults.
class ExampleDirectory {
 public:
  ExampleDirectory();
  ~ExampleDirectory();
  ExampleDirectory(const ExampleDirectory&) = delete;
  ExampleDirectory& operator=(const ExampleDirectory&) = delete;

  const std::filesystem::path& path() const { return directory_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

// The bytes of a file; empty when it cannot be read.
std::string Contents(const std::filesystem::path& path);

// The text with every "\n" written as CR LF, as the generators write it.
std::string OnDisk(std::string_view text);
