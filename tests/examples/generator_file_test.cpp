/*
 * Tests GeneratorFile on its own. A write turns each "\n" into "\r\n" and prints integers in
 * decimal. finish() returns 0 after a clean write, and 1 when the file could not be created or a
 * write failed. The temporary path carries the process id, so runs in separate processes use
 * separate files.
 */
#include "examples/generator_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratorFile, WritesLineBreaksAsCrLfAndNumbersInDecimal) {
  const auto path = std::filesystem::temp_directory_path() / ("generator_file_test-" + std::to_string(::getpid()) + ".txt");
  {
    GeneratorFile file(path.string());
    ASSERT_TRUE(file.opened());
    file << "*\n" << 250 << '\t' << -3LL << "\n";
    EXPECT_EQ(file.finish(), 0);
  }
  EXPECT_EQ(Contents(path), "*\r\n250\t-3\r\n");
  std::filesystem::remove(path);
}

TEST(GeneratorFile, AFileThatCannotBeCreatedGivesOne) {
  GeneratorFile file("/nonexistent-folder/x.trn");
  EXPECT_FALSE(file.opened());
  // Writing to a file that never opened is accepted, and finish() still reports 1.
  file << "ignored";
  EXPECT_EQ(file.finish(), 1);
}

TEST(GeneratorFile, AFullDiskGivesOne) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  GeneratorFile file("/dev/full");
  ASSERT_TRUE(file.opened());
  // 10000 writes of 11 bytes each, 110000 bytes in all, all of it sent to a device that fails
  // writes.
  for (int i = 0; i < 10000; ++i) file << "0101010101\n";
  EXPECT_EQ(file.finish(), 1);
}

}  // namespace
