#include "engine/files/text_writer.h"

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

TEST(TextWriter, WritesLineBreaksAsCrLfAndNumbersInDecimal) {
  const auto path = std::filesystem::temp_directory_path() / ("text_writer_test-" + std::to_string(::getpid()) + ".txt");
  {
    TextWriter file(path.string());
    ASSERT_TRUE(file.isOpen());
    file << "*\n" << 250 << '\t' << -3LL << "\n";
    EXPECT_TRUE(file.close());
  }
  EXPECT_EQ(Contents(path), "*\r\n250\t-3\r\n");
  std::filesystem::remove(path);
}

TEST(TextWriter, AFileThatCannotBeCreatedFails) {
  TextWriter file("/nonexistent-folder/x.trn");
  EXPECT_FALSE(file.isOpen());
  file << "ignored";
  EXPECT_FALSE(file.close());
}

TEST(TextWriter, AFullDiskFails) {
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  TextWriter file("/dev/full");
  ASSERT_TRUE(file.isOpen());
  for (int i = 0; i < 10000; ++i) file << "0101010101\n";
  EXPECT_FALSE(file.close());
}

}  // namespace
