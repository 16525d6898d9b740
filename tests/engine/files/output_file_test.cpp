/*
 * Checks the global outputFile stream together with the entry points kv_OpenOutputFile and
 * kv_CloseOutputFile, which answer 0 on success and 1 on failure. The stream is program-wide
 * state, so the fixture closes it after every test. Cases cover truncating an old file, a second
 * open while one is open, writing while closed, a path that cannot be created, a full device, and
 * a long run of writes kept in order.
 */
#include "engine/files/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fresh_process.h"
#include "recognition_test_files.h"

namespace {

class OutputFileTest : public EngineFilesTest {
 protected:
  void TearDown() override {
    // Closing even after a failed assertion keeps an open stream from carrying into the next test.
    kv_CloseOutputFile();
    EngineFilesTest::TearDown();
  }
};

TEST_F(OutputFileTest, OpeningTruncatesAndClosingWritesEverything) {
  writeFile(engineSettings.outputFileName, "old contents");
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  engine::writeRunSeparator();
  outputFile.writeNumber(std::uint64_t{4294967295u});
  outputFile.writeNumber(std::int64_t{-7});
  EXPECT_EQ(kv_CloseOutputFile(), 0);
  // The old contents are gone. Numbers are written in decimal with no separator between them, and
  // the negative one keeps its sign.
  EXPECT_EQ(output(), "\r\n ---------------------------- \r\n4294967295-7");
}

TEST_F(OutputFileTest, OpeningTwiceFailsAndLeavesTheStreamUnusableUntilClosed) {
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  outputFile.write("kept");
  // The second open answers 1. The first file stays open but the stream becomes unusable: later
  // writes are dropped and flush fails. Closing still writes what came before.
  EXPECT_EQ(kv_OpenOutputFile(), 1);
  EXPECT_TRUE(outputFile.isOpen());
  EXPECT_FALSE(outputFile.usable());
  outputFile.write("lost");
  EXPECT_FALSE(outputFile.flush());
  EXPECT_EQ(kv_CloseOutputFile(), 0);
  EXPECT_EQ(output(), "kept");

  // A new open clears the unusable mark and truncates the file again, so only "new" remains.
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  EXPECT_TRUE(outputFile.usable());
  outputFile.write("new");
  kv_CloseOutputFile();
  EXPECT_EQ(output(), "new");
}

TEST_F(OutputFileTest, WritingWhileClosedRecordsAnErrorThatAnOpenClears) {
  // Runs in a fresh process so the stream is in its startup state. A write while closed marks it
  // unusable, and a successful open clears that mark.
  if (testing_support::RerunInAFreshProcess()) return;  // the stream as the program starts with it
  EXPECT_TRUE(outputFile.usable());
  outputFile.write("x");
  EXPECT_FALSE(outputFile.usable());
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  EXPECT_TRUE(outputFile.usable());
}

TEST_F(OutputFileTest, AFileThatCannotBeCreatedGivesOne) {
  engineSettings.outputFileName = path("missing-folder/output.dat");
  EXPECT_EQ(kv_OpenOutputFile(), 1);
  EXPECT_FALSE(outputFile.isOpen());
  EXPECT_FALSE(outputFile.usable());
}

TEST_F(OutputFileTest, AFailedWriteToTheFileIsReported) {
  // /dev/full accepts the open but fails writes for lack of space, so the error shows when the
  // stream is flushed.
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  engineSettings.outputFileName = "/dev/full";
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  outputFile.write("no room");
  EXPECT_FALSE(outputFile.flush());
  EXPECT_FALSE(outputFile.usable());
}

TEST_F(OutputFileTest, LargeOutputIsWrittenInFullAndInOrder) {
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  std::string expected;
  // 30000 numbers, each followed by ';', must come back complete and in the same order.
  for (int i = 0; i < 30000; ++i) {
    outputFile.writeNumber(std::int64_t{i});
    outputFile.put(';');
    expected += std::to_string(i) + ';';
  }
  kv_CloseOutputFile();
  EXPECT_EQ(output(), expected);
}

}  // namespace
