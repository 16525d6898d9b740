/*
 * Gives each test case a fresh current directory named after the case and the process id, with
 * engine and example settings reset to their defaults, and reads or renders file bytes with CR LF
 * breaks.
 */
#include "example_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/settings.h"
#include "examples/settings.h"

ExampleDirectory::ExampleDirectory() : previous_(std::filesystem::current_path()) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "examples";
  directory_ = std::filesystem::temp_directory_path() / ("qv_examples_" + name + "-" + std::to_string(::getpid()));
  // Clears leftovers of an earlier run with the same name first.
  std::filesystem::remove_all(directory_);
  std::filesystem::create_directories(directory_);
  std::filesystem::current_path(directory_);
  engineSettings = EngineSettings{};
  exampleSettings = ExampleSettings{};
}

ExampleDirectory::~ExampleDirectory() {
  // Leaves the directory before removing it, so it is no longer current while deleted.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string OnDisk(std::string_view text) {
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}
