/*
 * Checks TextWriter, which writes "\n" as CRLF and integers in decimal. close() reports whether
 * everything reached the destination. Cases cover a regular file, a path that cannot be created, a
 * named pipe, and a full device.
 */
#include "engine/files/text_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scratch_files.h"

namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextWriter, WritesLineBreaksAsCrLfAndNumbersInDecimal) {
  // Putting the process id in the name keeps test processes running at the same time from sharing
  // one file.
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
  // Writes to an unopened writer are accepted without effect, and close then reports false.
  file << "ignored";
  EXPECT_FALSE(file.close());
}

TEST(TextWriter, APipeIsWrittenThroughAsItIs) {
  const testing_support::ScratchFiles files;
  const std::string fifo = files.path("pipe.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Its reading end open first, the writer's open does not wait; the text fits in the pipe.
  const int reading = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reading, 0);
  {
    TextWriter file(fifo);
    ASSERT_TRUE(file.isOpen());
    file << "through\n";
    EXPECT_TRUE(file.close());
  }
  char received[16] = {};
  // Nine bytes arrive: the seven letters followed by CRLF.
  EXPECT_EQ(::read(reading, received, sizeof received), 9);
  EXPECT_STREQ(received, "through\r\n");
  ::close(reading);
}

TEST(TextWriter, AFullDiskFails) {
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  TextWriter file("/dev/full");
  ASSERT_TRUE(file.isOpen());
  // After the CRLF conversion this is 120000 bytes. The device's failure must surface as false
  // from close.
  for (int i = 0; i < 10000; ++i) file << "0101010101\n";
  EXPECT_FALSE(file.close());
}

}  // namespace
