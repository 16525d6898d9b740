/*
 * Checks how the prediction services gather the *.txt files of the current directory.
 * ScanInputDirectory puts each candidate's name in predictionSettings.inputFileName and runs the
 * supplied input test on it. It lists the files the test returns 0 for, caps the list at 2000 and
 * then puts the earlier name back. The directory-input question for code 551 shows the current
 * path, the count and the first listed name. CurrentDirectoryText cuts a long path to 249
 * characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "case_directory.h"
#include "prediction/settings.h"
#include "recording_ui.h"
#include "shell/dialogs/input_directory.h"

namespace fs = std::filesystem;

namespace {

// Runs each case in a fresh empty directory made current.
class InputDirectoryTest : public ::testing::Test {
 protected:
  // Every file gets the same content, so whether a file passes depends only on TestByName.
  static void Touch(const std::string& name) { std::ofstream(name) << "*\n*\n1\n1\n"; }

  // The input test as the services call it: it sees the name in inputFileName.
  int TestByName() {
    // Every call is recorded, so a case can see which entries were tried; names starting with
    // "bad" return 7, a non-zero result that keeps the file off the list.
    testedNames.push_back(predictionSettings.inputFileName);
    return predictionSettings.inputFileName.starts_with("bad") ? 7 : 0;
  }

  std::vector<std::string> testedNames;
  StartUpSettings startUp_;
  RecordingUi ui;
  // The first operation is left empty; the second is the input test, bound to this fixture.
  ApplicationServices services{ui, {{}, [this] { return TestByName(); }}};
  CaseDirectory directory_{"qv_input_dir_"};
};

TEST_F(InputDirectoryTest, ListsTheTxtFilesThatPassTheTestAndRestoresTheInputName) {
  for (const char* name : {"a.txt", "B.TXT", "bad.txt", "notes.dat", ".hidden.txt"}) Touch(name);
  fs::create_directory("folder.txt");
  services.records().PredictParams.InputFile = "shown.txt";
  EXPECT_EQ(services.ScanInputDirectory(), 2);
  const std::set<std::string> listed(predictionSettings.inputFileList.begin(), predictionSettings.inputFileList.end());
  EXPECT_EQ(listed, (std::set<std::string>{"a.txt", "B.TXT"}));
  EXPECT_EQ(predictionSettings.inputFileCount, 2);
  EXPECT_EQ(predictionSettings.inputFileName, "shown.txt");
  std::sort(testedNames.begin(), testedNames.end());
  // Sorting is bytewise, so upper-case "B.TXT" comes before "a.txt". "bad.txt" was tested and
  // refused, while the hidden file, the .dat file and the folder were never tested.
  EXPECT_EQ(testedNames, (std::vector<std::string>{"B.TXT", "a.txt", "bad.txt"})) << "a folder is never tested";
}

TEST_F(InputDirectoryTest, ListsAtMostTwoThousandFiles) {
  for (int i = 0; i < 2500; ++i) Touch("f" + std::to_string(i) + ".txt");
  EXPECT_EQ(services.ScanInputDirectory(), 2000);
  EXPECT_EQ(predictionSettings.inputFileList.size(), 2000u);
}

TEST_F(InputDirectoryTest, DirectoryInputQuestionShowsThePathTheCountAndTheFirstName) {
  Touch("only.txt");
  TPredictDialogXfer& predict = services.records().PredictParams;
  predict.FileInput = 0;
  predict.DirectoryInput = 1;
  services.QuestionBox(551);
  const std::string path = fs::current_path().string();
  ASSERT_EQ(path.front(), '/');
  EXPECT_EQ(predict.InputFile, path);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, path + " \nexample2b.txt \n Precision = 10 \n Tread =  5  \n Directory Input  \n1 files "
                                     "(*.txt only) only.txt ...  \n");
  EXPECT_EQ(predictionSettings.inputFileName, path);
}

TEST_F(InputDirectoryTest, DirectoryInputWithoutMatchingFilesShowsCountZeroAndNoName) {
  TPredictDialogXfer& predict = services.records().PredictParams;
  predict.FileInput = 0;
  predict.DirectoryInput = 1;
  services.QuestionBox(551);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_TRUE(ui.boxes[0].text.ends_with(" Directory Input  \n0 files (*.txt only)   \n")) << ui.boxes[0].text;
}

TEST_F(InputDirectoryTest, ALongCurrentPathIsCutToTheFieldLimit) {
  // Components of 40 'd' characters are added until the path has at least 300 characters, more
  // than the 249 the text keeps.
  fs::path deep = directory_.path();
  while (deep.string().size() < 300) deep /= std::string(40, 'd');
  fs::create_directories(deep);
  fs::current_path(deep);
  const auto text = CurrentDirectoryText();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), 249u);
  EXPECT_EQ(*text, deep.string().substr(0, 249));
}

}  // namespace
