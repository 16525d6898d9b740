#include "shell/commands/output_file_reopening.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "case_directory.h"
#include "engine/files/output_file.h"
#include "engine/settings.h"

namespace {

std::string Contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
  EXPECT_EQ(Contents("results.dat"), "gathered more");
}

TEST_F(OutputFileReopening, ClosesTheOldFileAndOpensTheNewName) {
  OpenWith("old.dat", "kept");
  engineSettings.outputFileName = "new.dat";
  EXPECT_EQ(KeepOrReopenOutputFile(), OutputFileState::openedAnew);
  EXPECT_EQ(outputFile.path(), "new.dat");
  EXPECT_TRUE(outputFile.usable());
  EXPECT_EQ(Contents("old.dat"), "kept");
}

TEST_F(OutputFileReopening, OpensAClosedFile) {
  std::ofstream("results.dat") << "old text";
  engineSettings.outputFileName = "results.dat";
  EXPECT_EQ(KeepOrReopenOutputFile(), OutputFileState::openedAnew);
  EXPECT_TRUE(outputFile.usable());
  EXPECT_EQ(Contents("results.dat"), "");
}

TEST_F(OutputFileReopening, AFreshFileTruncatesTheOpenOneAndStaysUsable) {
  OpenWith("results.dat", "old run");
  EXPECT_EQ(OpenFreshOutputFile(), OutputFileState::openedAnew);
  EXPECT_TRUE(outputFile.usable());
  outputFile.write("new run");
  kv_CloseOutputFile();
  EXPECT_EQ(Contents("results.dat"), "new run");
}

TEST_F(OutputFileReopening, ANameThatCannotBeCreatedFailsBothWays) {
  engineSettings.outputFileName = "missing-folder/results.dat";
  EXPECT_EQ(KeepOrReopenOutputFile(), OutputFileState::notOpened);
  EXPECT_EQ(OpenFreshOutputFile(), OutputFileState::notOpened);
  EXPECT_FALSE(outputFile.isOpen());
}

}  // namespace
