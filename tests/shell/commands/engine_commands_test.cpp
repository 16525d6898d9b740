/*
 * Runs each engine command by its id through RunEngineCommand against a RecordingUi. The
 * RecordingUi records every box shown and returns a scripted answer to questions. The tests
 * compare those boxes with the texts that the command's engine result should give. The fixture
 * resets settings, the output file and the network, and builds fresh ApplicationServices; the
 * table-driven case reruns SetUp and TearDown for each row, so each row starts from reset globals
 * and new services. Further cases cover the id table, reopening and replacing the output file
 * through the Data Files dialog, and the line breaker dialog.
 */
#include "shell/commands/engine_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "case_directory.h"
#include "editor_test_files.h"
#include "engine/files/data_file_tests.h"
#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "recording_ui.h"
#include "shell/app/program_parts.h"

namespace {

// 20 neurons: two stored patterns, two vectors to fill, four output patterns.
const std::string kTraining = "*\ntraining\n*\n20\n11000000001000000000\n00000100000000000000\n";
// A retraining file with the same 20 neurons as the training file; kRetrainingOf21 declares 21, a
// count that differs from the training's and that the retraining test rejects.
const std::string kRetraining = "*\nretraining\n*\n20\n11000000000100000000\n";
const std::string kRetrainingOf21 = "*\nretraining\n*\n21\n110000000001000000000\n";
// The neurons to fill are marked with x.
const std::string kRecognition = "*\nto fill\n*\n11000000xxxx00000000\n11000000xxx000000000\n";
const std::string kDistribution = "*\noutputs\n*\n4 4\n1000 0010\n0011 0010\n";

// Binary mode keeps the texts byte for byte, so the \n line ends are written exactly as given.
void Write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

using editor::test::ReadBytes;

class EngineCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings, the output file and the network are globals shared by all tests, so every test
    // starts from defaults, no open output file and an empty network.
    ResetAllSettings();
    kv_CloseOutputFile();
    kv_ClearNetwork();
    // The services are rebuilt so that nothing they hold carries over from an earlier case.
    services = std::make_unique<ApplicationServices>(ui, ProgramOperations());
  }
  void TearDown() override {
    kv_CloseOutputFile();
    kv_ClearNetwork();
  }

  void WriteEngineFiles() {
    Write("example1.trn", kTraining);
    Write("example1.rtn", kRetraining);
    Write("example1.rec", kRecognition);
    Write("example1.usd", kDistribution);
  }

  // The boxes shown, as "caption|text".
  std::vector<std::string> Boxes() const {
    std::vector<std::string> seen;
    for (const RecordingUi::Box& box : ui.boxes) seen.push_back(box.caption + "|" + box.text);
    return seen;
  }

  void Run(int id) {
    // Clearing first makes Boxes() hold only the boxes of this one command.
    ui.boxes.clear();
    // RunEngineCommand returns false for an id it does not know, so a wrong id in a case fails
    // here and reports that id.
    ASSERT_TRUE(RunEngineCommand(id, ui, *services)) << id;
  }

  // All cases of a test share this one directory. Each row rewrites the engine files, so a file
  // that one row breaks or removes is restored for the next row.
  CaseDirectory directory{"qv_engine_commands_"};
  RecordingUi ui;
  std::unique_ptr<ApplicationServices> services;
};

struct CommandCase {
  const char* name;
  std::function<void()> before;  // after the engine files are written
  int id;
  // The answer the RecordingUi gives to a question: 1 for Yes, 0 for No.
  int answer;
  // The boxes expected, in order, each as "caption|text".
  std::vector<std::string> boxes;
};

const std::string kTestQuestion = "Test|Test training file before retraining file,\nYou have tested the training file?";
const std::string kTestRecognition =
    "Test|Test training file before recognition file,\nYou have tested the training file?";
// Asked before any output file opens: answering 0 stops there, while 1 goes on to kReady or to a
// failure box.
const std::string kWarning = "Warning|This will overright the old output file,\nWant to open anyway?";
const std::string kReady = "Information|New output file is ready!";

// kv_train(0) returns 0 on success; a failed ASSERT here returns only from this helper, not from
// the whole case.
void TrainNow() { ASSERT_EQ(kv_train(0), 0); }
void OpenOutput() { ASSERT_EQ(kv_OpenOutputFile(), 0); }
void TrainAndOpen() {
  TrainNow();
  OpenOutput();
}

TEST_F(EngineCommandsTest, EachCommandTurnsItsEngineResultIntoTheBoxOfItsCode) {
  // Each row gives a name, a step run after the engine files are written, the command id, the
  // answer to any question and the expected boxes. For example, in "retrain before training" the
  // step only tests the training file, so the network stays untrained and command 343 says that
  // retraining comes after training.
  const std::vector<CommandCase> cases = {
      {"train", {}, 342, 1, {"Information|Training end! "}},
      {"train, invalid file", [] { Write("example1.trn", "no comment"); }, 342, 1,
       {"Information|Please Test Training File \n Click: Initialization/Test/Training Data File "}},
      {"images to look like trains", {}, 521, 1, {"Information|Training end! "}},
      {"retrain before training", [] { kv_TestTrainingFile(); }, 343, 1, {" Retraining|Retraining takes place after training "}},
      // The retraining file's own test finds the count that differs from the training's.
      {"retrain with a wrong count", [] { TrainNow(); Write("example1.rtn", kRetrainingOf21); }, 343, 1,
       {"Information| Please Test Retraining File \n Click: Initialization/Test/Retraining Data File "}},
      {"retrain", TrainNow, 343, 1, {"Information|Retraining end! "}},
      {"images also to look like retrains", TrainNow, 522, 1, {"Information|Retraining end! "}},
      {"retrain, invalid file", [] { TrainNow(); Write("example1.rtn", "*\n*\n20\n12"); }, 343, 1,
       {"Information| Please Test Retraining File \n Click: Initialization/Test/Retraining Data File "}},
      {"run without an output file", {}, 341, 1, {" Recognition| The Output File is not opened "}},
      {"run, invalid training file", [] { Write("example1.trn", "x"); }, 341, 1,
       {"Information|Please Test Training File \n Click: Initialization/Test/Training Data File "}},
      {"run", OpenOutput, 341, 1, {"Information|Run end! "}},
      {"recognition without an output file", TrainNow, 344, 1, {" Recognition| The Output File is not opened "}},
      {"recognition before training", [] { kv_TestTrainingFile(); OpenOutput(); }, 345, 1, {" Recognition| The Neural Network is not trained "}},
      {"recognition, invalid recognition file", [] { TrainAndOpen(); Write("example1.rec", "*\n*\n1x2"); }, 481, 1,
       {"Information| Please Test Recognition File \n Click: Initialization/Test/Recognition Data File "}},
      {"recognition", TrainAndOpen, 492, 1, {"Information|Recognition end! "}},
      {"local minimum", TrainAndOpen, 513, 1, {"Information|Recognition end! "}},
      {"user-defined, invalid distribution", [] { TrainNow(); Write("example1.usd", "*\n*\n4 4\n10"); }, 487, 1,
       {" Recognition| Please Test User Distribution File \n Click: Initialization/Test/User Distribution File "}},
      {"user-defined, best", [] { TrainAndOpen(); Write("example1.usd", "*\n*\n4 4\n10"); }, 488, 1,
       {" Recognition| Please Test User Distribution File \n Click: Initialization/Test/User Distribution File "}},
      {"user-defined opens the output file itself", TrainNow, 487, 1, {"Information|Recognition end! "}},
      {"retrieve the images", TrainAndOpen, 523, 1, {"Information|Recognition end! "}},
      {"test training", {}, 351, 1, {"Information|Training File is OK "}},
      {"test retraining answered No", {}, 352, 0, {kTestQuestion}},
      {"test retraining answered Yes", [] { ASSERT_EQ(kv_train(0), 0); }, 352, 1,
       {kTestQuestion, "Information|Retraining File is OK "}},
      {"test recognition answered No", {}, 353, 0, {kTestRecognition}},
      {"test recognition answered Yes", TrainNow, 353, 1, {kTestRecognition, "Information|Recognition File is OK "}},
      {"test distribution, missing file", [] { std::remove("example1.usd"); }, 354, 1,
       {"Information|Unable to Open User Distribution File "}},
      {"open output file answered No", {}, 233, 0, {kWarning}},
      {"open output file", {}, 233, 1, {kWarning, kReady}},
      {"open output file twice", OpenOutput, 233, 1, {kWarning, kReady}},
      {"open output file, not creatable", [] { engineSettings.outputFileName = "no/such/dir/out.dat"; }, 233, 1,
       {kWarning, "Information|Unable to Open Output File "}},
      {"close output file", OpenOutput, 232, 1,
       {"Information|Output file closed.\n To run again, open a new output file!"}},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    // TEST_F already ran SetUp once; calling it again for each row resets the globals and
    // services, and the TearDown at the end closes whatever the row opened.
    SetUp();
    // Written before the row's step, so a step can overwrite a file with broken text or remove it.
    WriteEngineFiles();
    if (c.before) c.before();
    // Set before the run, because a question may be asked partway through the command.
    ui.answer = c.answer;
    Run(c.id);
    EXPECT_EQ(Boxes(), c.boxes);
    TearDown();
  }
}

TEST_F(EngineCommandsTest, EveryCommandOfTheTableIsRunByItsIdAndNoOtherIdIs) {
  // The command table holds 37 ids. 551 opens the predict dialog through RunDialog, not through
  // this table, so RunEngineCommand must decline it.
  EXPECT_EQ(EngineCommandIds().size(), 37u);
  EXPECT_FALSE(RunEngineCommand(551, ui, *services));
  EXPECT_FALSE(RunEngineCommand(24337, ui, *services));
}

TEST_F(EngineCommandsTest, AnOutputFileOpenedTwiceStaysUsableAndLaterRecognitionsWriteIntoIt) {
  WriteEngineFiles();
  // The output file is already open when command 233 is answered Yes; the reopened file must still
  // take the recognition's results, found as the stored pattern 1100000000 in example1.dat.
  TrainAndOpen();
  ui.answer = 1;
  Run(233);
  Run(344);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Information|Recognition end! "});
  EXPECT_NE(ReadBytes("example1.dat").find("1100000000"), std::string::npos);
}

TEST_F(EngineCommandsTest, DataFilesKeepTheOpenOutputFileUnderItsNameAndReopenUnderANewOne) {
  WriteEngineFiles();
  TrainAndOpen();
  Run(344);  // gathers results in example1.dat
  kv_CloseOutputFile();
  OpenOutput();
  // A marker written into the open file; it must survive the cancelled Data Files dialog.
  outputFile.write("kept");
  Run(330);  // cancelled: the same name, so no new file to announce
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(outputFile.isOpen() && outputFile.usable());
  outputFile.flush();
  EXPECT_EQ(ReadBytes("example1.dat"), "kept") << "the open file is left untouched";

  // The five texts go to the dialog's edits in order: training, retraining, recognition, output
  // and distribution file names. Only the output name differs from the current one.
  ui.script = TypeIntoDialog({"example1.trn", "example1.rtn", "example1.rec", "second.dat", "example1.usd"});
  Run(330);
  EXPECT_EQ(Boxes().back(), kReady);
  EXPECT_EQ(outputFile.path(), "second.dat");
  // Switching files closes example1.dat with its marker intact instead of truncating it.
  EXPECT_EQ(ReadBytes("example1.dat"), "kept") << "the old file is closed with what it held";
  Run(344);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Information|Recognition end! "});
  kv_CloseOutputFile();
  EXPECT_FALSE(ReadBytes("second.dat").empty());
}

TEST_F(EngineCommandsTest, DataFilesCancelledWithTheOutputFileClosedTruncateItAndAFailedOpenSaysSo) {
  // With no output file open, even a cancelled Data Files dialog (dialog 120) opens example1.dat
  // anew, which truncates the old results to empty.
  Write("example1.dat", "old results");
  Run(330);
  EXPECT_EQ(ui.dialogsRun, std::vector<int>{120});
  EXPECT_EQ(Boxes(), std::vector<std::string>{kReady});
  outputFile.flush();
  EXPECT_EQ(ReadBytes("example1.dat"), "");

  // Only the output name is typed; a directory that does not exist makes the open fail with its
  // own box.
  ui.script = TypeIntoDialog({"", "", "", "no/such/dir/out.dat", ""});
  Run(330);
  EXPECT_EQ(Boxes().back(), "Information|Unable to Open Output File ");
}

TEST_F(EngineCommandsTest, TheLineBreakerRunsTheBreakerDialog) {
  ui.script = TypeIntoDialog({"10", "20", "30", "40"});
  // Command 360 runs dialog 134; the four typed texts fill it, and OK leads to the Line breaker
  // box.
  Run(360);
  EXPECT_EQ(ui.dialogsRun, std::vector<int>{134});
  EXPECT_EQ(engineSettings.lineWidth, 10);
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].caption, "Line breaker");
}

}  // namespace
