/*
 * Tests KeepOrReopenOutputFile and OpenFreshOutputFile against the global outputFile and
 * engineSettings.outputFileName. Both are process-wide, so SetUp closes any open file, and
 * TearDown closes it again and restores the default name taken from a fresh EngineSettings.
 * Keeping happens only when a file is open under the current name. A fresh open truncates even the
 * file already open, and a name in a missing folder fails either way.
 */
#include "shell/commands/output_file_reopening.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "case_directory.h"
#include "editor_test_files.h"
#include "engine/files/output_file.h"
#include "engine/settings.h"

namespace {

using editor::test::ReadBytes;

class OutputFileReopening : public ::testing::Test {
 protected:
  void SetUp() override { kv_CloseOutputFile(); }
  void TearDown() override {
    kv_CloseOutputFile();
    engineSettings.outputFileName = EngineSettings().outputFileName;
  }
  // Opens the output file under name and writes text into it (buffered).
  void OpenWith(const std::string& name, const std::string& text) {
    engineSettings.outputFileName = name;
    ASSERT_EQ(kv_OpenOutputFile(), 0);
    // The text stays buffered until the file is closed, which is when the tests read the bytes.
    outputFile.write(text);
  }
  CaseDirectory directory_{"reopening"};
};

TEST_F(OutputFileReopening, KeepsAFileOpenUnderTheSameNameWithWhatItHolds) {
  OpenWith("results.dat", "gathered ");
  EXPECT_EQ(KeepOrReopenOutputFile(), OutputFileState::kept);
  EXPECT_TRUE(outputFile.usable());
  outputFile.write("more");
  kv_CloseOutputFile();
  EXPECT_EQ(ReadBytes("results.dat"), "gathered more");
}

TEST_F(OutputFileReopening, ClosesTheOldFileAndOpensTheNewName) {
  OpenWith("old.dat", "kept");
  engineSettings.outputFileName = "new.dat";
  EXPECT_EQ(KeepOrReopenOutputFile(), OutputFileState::openedAnew);
  EXPECT_EQ(outputFile.path(), "new.dat");
  EXPECT_TRUE(outputFile.usable());
  // Closing the old file on reopen flushes its buffered "kept" to disk instead of losing it.
  EXPECT_EQ(ReadBytes("old.dat"), "kept");
}

TEST_F(OutputFileReopening, OpensAClosedFile) {
  std::ofstream("results.dat") << "old text";
  engineSettings.outputFileName = "results.dat";
  EXPECT_EQ(KeepOrReopenOutputFile(), OutputFileState::openedAnew);
  EXPECT_TRUE(outputFile.usable());
  // A closed file is opened truncated, so earlier contents are gone.
  EXPECT_EQ(ReadBytes("results.dat"), "");
}

TEST_F(OutputFileReopening, AFreshFileTruncatesTheOpenOneAndStaysUsable) {
  OpenWith("results.dat", "old run");
  EXPECT_EQ(OpenFreshOutputFile(), OutputFileState::openedAnew);
  EXPECT_TRUE(outputFile.usable());
  outputFile.write("new run");
  kv_CloseOutputFile();
  EXPECT_EQ(ReadBytes("results.dat"), "new run");
}

TEST_F(OutputFileReopening, ANameThatCannotBeCreatedFailsBothWays) {
  engineSettings.outputFileName = "missing-folder/results.dat";
  EXPECT_EQ(KeepOrReopenOutputFile(), OutputFileState::notOpened);
  EXPECT_EQ(OpenFreshOutputFile(), OutputFileState::notOpened);
  EXPECT_FALSE(outputFile.isOpen());
}

}  // namespace
