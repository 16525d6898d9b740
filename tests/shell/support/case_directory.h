#pragma once

#include <filesystem>
#include <string>

// A fresh empty directory named after the running test case and process, current while
// the object lives; removed afterwards and the previous directory restored.
class CaseDirectory {
 public:
  explicit CaseDirectory(const std::string& prefix);
  ~CaseDirectory();
  CaseDirectory(const CaseDirectory&) = delete;
  CaseDirectory& operator=(const CaseDirectory&) = delete;

  const std::filesystem::path& path() const { return directory_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};
