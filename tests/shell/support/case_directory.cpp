/*
 * Makes a temp directory named from the prefix, test name and process id current, and restores the
 * old one before deleting it.
 */
#include "case_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace fs = std::filesystem;

CaseDirectory::CaseDirectory(const std::string& prefix)
    : previous_(fs::current_path()),
      directory_(fs::temp_directory_path() /
                 (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                  std::to_string(::getpid()))) {
  // Wipes leftovers of an earlier directory with the same name.
  fs::remove_all(directory_);
  fs::create_directories(directory_);
  fs::current_path(directory_);
}

CaseDirectory::~CaseDirectory() {
  fs::current_path(previous_);
  fs::remove_all(directory_);
}
