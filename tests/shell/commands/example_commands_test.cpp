/*
 * Tests the example-data commands without their real generators. It puts FakeGenerators in their
 * place, which log each call by name and return a per-name result. It also installs
 * ApplicationServices built on a RecordingUi, so boxes, opened documents and dialogs are recorded
 * instead of shown. SetUp clears the shared fake state, installs the services and registers the
 * commands on a CommandTarget. TearDown restores the previous services and closes the output file,
 * so nothing carries over to the next test. Tests either call the Cm* functions directly with
 * fakes or run registered command ids, which write real files into the current directory. The
 * checks cover generator order, opened documents, box texts, engine settings and dialog records.
 */
#include "shell/commands/example_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "case_directory.h"
#include "editor_test_files.h"
#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "examples/settings.h"
#include "platform/app/commands.h"
#include "recording_ui.h"
#include "resources/dialog_templates.h"

namespace {

using editor::test::ReadBytes;

// Generators that record their call and return the result set for them.
struct FakeGenerators {
  // Static and shared by every instantiation of Generate, so it holds the order of calls across
  // all fakes until SetUp clears it.
  static inline std::vector<std::string> calls;
  // operator[] inserts 0 for a name never set, so every fake returns 0 unless Fail stored 1 for
  // it. The commands treat 1 as a failure and show an "unable to open" box.
  static inline std::map<std::string, int> results;
  // The template argument is the address of a named array, so each array gets its own
  // instantiation. That instantiation is a plain function that converts to ExampleGenerator
  // without any captured state.
  template <const char* kName>
  static int Generate() {
    calls.push_back(kName);
    return results[kName];
  }
};
// Each array serves twice: its text is what Generate records, and its pointer is the key Fail
// writes. The two must therefore be the same array.
constexpr char kTraining[] = "training";
constexpr char kRetraining[] = "retraining";
constexpr char kRecognition[] = "recognition";
constexpr char kDistribution[] = "distribution";
constexpr ExampleGenerator kFakeTraining = FakeGenerators::Generate<kTraining>;
constexpr ExampleGenerator kFakeRetraining = FakeGenerators::Generate<kRetraining>;
constexpr ExampleGenerator kFakeRecognition = FakeGenerators::Generate<kRecognition>;
constexpr ExampleGenerator kFakeDistribution = FakeGenerators::Generate<kDistribution>;

class ExampleCommandsTest : public ::testing::Test {
 protected:
  // The statics outlive each test, so they are cleared before anything runs. InstallShellServices
  // returns the services it replaces, so TearDown can put them back.
  void SetUp() override {
    FakeGenerators::calls.clear();
    FakeGenerators::results.clear();
    previous_ = InstallShellServices(&services);
    RegisterExampleCommands(target, services.records());
  }
  // outputFile is global, and some commands (such as 426) leave it open, so it is closed here
  // before the next test starts in a fresh directory.
  void TearDown() override {
    InstallShellServices(previous_);
    kv_CloseOutputFile();
  }

  // Only the names listed become 1. Any other name keeps whatever results already holds, so a test
  // that changes its failures between runs must clear results first.
  void Fail(std::initializer_list<const char*> generators) {
    for (const char* name : generators) FakeGenerators::results[name] = 1;
  }
  // Drops the button kinds so a whole sequence of boxes can be compared by text alone, in the
  // order shown.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const RecordingUi::Box& box : ui.boxes) texts.push_back(box.text);
    return texts;
  }
  // The id is streamed into the message so a command that isn't handled names itself.
  void Run(int id) { ASSERT_TRUE(target.runCommand(id)) << id; }

  StartUpSettings startUp_;
  // The tests use relative names and expect "." to start empty, so each test works inside its own
  // directory made here.
  CaseDirectory directory_{"qv_example_commands_"};
  RecordingUi ui;
  // The service lambda reads this member at call time, so a test could change it before a command.
  // With openedAnew, the set-writing commands show "New output file is ready!" first.
  OutputFileState outputFileResult = OutputFileState::openedAnew;
  // Declared after ui and outputFileResult, because members are built in declaration order and the
  // services take a reference to ui and a lambda that reads outputFileResult.
  ApplicationServices services{ui, ServiceOperations{[this] { return outputFileResult; }, {}}};
  platform::CommandTarget target;

 private:
  ShellServices* previous_ = nullptr;
};

using Texts = std::vector<std::string>;
const std::string kCharactersReady = "Character recognition: ZEKWIN is initialized";

// With every fake succeeding, the generators run in the order given, and every file opens under
// the default example1 names. Characters8x8 sets symmetryType 13 and symmetryEnd 63, and copies 63
// as the text "63" into the dialog record.
TEST_F(ExampleCommandsTest, AnExampleSetWritesRetrainingRecognitionTrainingAndOpensEachWrittenFile) {
  CmExampleSet({kFakeRetraining, kFakeRecognition, kFakeTraining}, ExampleSet::Characters8x8, true, 399, 399);
  EXPECT_EQ(FakeGenerators::calls, (Texts{"retraining", "recognition", "training"}));
  EXPECT_EQ(ui.documents, (Texts{"example1.rtn", "example1.rec", "example1.trn"}));
  EXPECT_EQ(BoxTexts(), (Texts{kCharactersReady}));
  EXPECT_EQ(engineSettings.symmetryType, 13);
  EXPECT_EQ(engineSettings.symmetryEnd, 63);
  EXPECT_EQ(services.records().SymmetryParams.End, "63") << "the dialog texts show the set-up";
  EXPECT_EQ(services.records().SymmetryParams.YTranslation, 1);
}

// The retraining and training failures each give a YesNo box, in call order, and their files are
// not opened. Only the .rec file opens, and the image set-up box still follows.
TEST_F(ExampleCommandsTest, AnExampleSetReportsEachFailedFileAndStillSetsUp) {
  Fail({kRetraining, kTraining});
  CmExampleSet({kFakeRetraining, kFakeRecognition, kFakeTraining}, ExampleSet::AirplanesRotation, true, 430, 428);
  EXPECT_EQ(ui.documents, (Texts{"example1.rec"}));
  EXPECT_EQ(BoxTexts(), (Texts{"unable to open retraining file ", "unable to open training file ",
                               "Image recognition: ZEKWIN is initialized"}));
  EXPECT_EQ(ui.boxes[0].buttons, UserInterface::Buttons::YesNo);
  EXPECT_EQ(engineSettings.symmetryType, 31);
  EXPECT_EQ(services.records().SymmetryParams.ZRotation, 1);
  EXPECT_EQ(services.records().SymmetryParams.XScaling, 0);
}

// Strokes4095 run with false reports its training data in a box instead of opening the file. Boxes
// are cleared before the second run, so only that run's boxes are checked, and there the training
// failure box replaces the report.
TEST_F(ExampleCommandsTest, TheLargeSetTellsOfItsTrainingFileInsteadOfOpeningIt) {
  CmExampleSet({kFakeRetraining, kFakeRecognition, kFakeTraining}, ExampleSet::Strokes4095, false, 399, 399);
  EXPECT_EQ(ui.documents, (Texts{"example1.rtn", "example1.rec"}));
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text.substr(0, 34), " 20 MB Training Data is generated.");
  EXPECT_EQ(ui.boxes[1].text, kCharactersReady);

  ui.boxes.clear();
  Fail({kTraining});
  CmExampleSet({kFakeRetraining, kFakeRecognition, kFakeTraining}, ExampleSet::Strokes4095, false, 399, 399);
  EXPECT_EQ(BoxTexts(), (Texts{"unable to open training file ", kCharactersReady}));
}

// A training failure still opens both windows, .rtn before .trn, after its box. results is cleared
// before the second run so that only retraining fails there, and with retraining failed no window
// opens.
TEST_F(ExampleCommandsTest, CharacterTrainingOpensBothWindowsOnlyWhenTheRetrainingFileWasWritten) {
  Fail({kTraining});
  CmCharacterTraining(kFakeTraining, kFakeRetraining);
  EXPECT_EQ(FakeGenerators::calls, (Texts{"training", "retraining"}));
  EXPECT_EQ(ui.documents, (Texts{"example1.rtn", "example1.trn"}));
  EXPECT_EQ(BoxTexts(), (Texts{"unable to open training file "}));

  ui.documents.clear();
  ui.boxes.clear();
  FakeGenerators::results.clear();
  Fail({kRetraining});
  CmCharacterTraining(kFakeTraining, kFakeRetraining);
  EXPECT_TRUE(ui.documents.empty());
  EXPECT_EQ(BoxTexts(), (Texts{"unable to open retraining file "}));
}

// With the flags false, true, the names and symmetryType are reset before writing, so mine.trn is
// replaced and 13 becomes 0. The output-file box comes first, then one box per failed generator in
// call order. All three files then open in the order rec, rtn, trn, failed or not.
TEST_F(ExampleCommandsTest, XorResetsTheNamesFirstAndOpensEveryFileWhateverTheResults) {
  engineSettings.trainingFileName = "mine.trn";
  engineSettings.symmetryType = 13;
  Fail({kTraining, kRetraining, kRecognition});
  CmWriteThenOpenSet({kFakeTraining, kFakeRetraining, kFakeRecognition, false, true});
  EXPECT_EQ(BoxTexts(), (Texts{"New output file is ready!", "unable to open training file ",
                               "unable to open retraining file ", "unable to open recognition file "}));
  EXPECT_EQ(ui.documents, (Texts{"example1.rec", "example1.rtn", "example1.trn"}));
  EXPECT_EQ(engineSettings.symmetryType, 0);
}

// With the flags true, false, the user's mine.rec is kept and the second generator is the
// distribution one. Its failure gives a box, yet example1.usd is still created and opened. No
// output-file box appears with these flags.
TEST_F(ExampleCommandsTest, TheDynamicSystemKeepsTheNamesAndOpensTheDistributionThroughItsCommand) {
  engineSettings.recognitionFileName = "mine.rec";
  Fail({kDistribution});
  CmWriteThenOpenSet({kFakeTraining, kFakeDistribution, kFakeRecognition, true, false});
  EXPECT_EQ(FakeGenerators::calls, (Texts{"training", "distribution", "recognition"}));
  EXPECT_EQ(BoxTexts(), (Texts{"unable to user-defined distribution file "}));
  EXPECT_EQ(ui.documents, (Texts{"mine.rec", "example1.usd", "example1.trn"}));
  EXPECT_TRUE(std::filesystem::exists("example1.usd")) << "the missing file got the default text";
  EXPECT_EQ(services.records().SymmetryParams.XTranslation, 0) << "reset 435 ran";
}

// Command 436 resets first, so the breaks that its training file stores (line2Start and lineWidth
// 35) survive. Its names go back to example1, and its .usd starts with the Markov chain header.
// The second part runs 435 with user names for .trn and .usd and sees them kept, 21 stored, and
// the Dynamic System header written into mine.trn.
TEST_F(ExampleCommandsTest, TheMarkovChainResetsFirstSoThatItsBreaksStayAndTheDynamicSystemKeepsTheNames) {
  engineSettings.trainingFileName = "mine.trn";
  engineSettings.recognitionFileName = "mine.rec";
  Run(436);
  EXPECT_EQ(BoxTexts(), (Texts{"New output file is ready!"}));
  EXPECT_EQ(ui.documents, (Texts{"example1.rec", "example1.usd", "example1.trn"}));
  EXPECT_EQ(engineSettings.line2Start, 35) << "stored by the training file after the reset";
  EXPECT_EQ(engineSettings.lineWidth, 35);
  EXPECT_EQ(engineSettings.symmetryStart, -1);
  EXPECT_EQ(engineSettings.symmetryType, 0) << "the reset's, left alone by the chain";
  EXPECT_EQ(services.records().BreakerParams.Line2Start, "35") << "RunDialog 435 shows them";
  EXPECT_EQ(ReadBytes("example1.usd").rfind(" * \r\n Markov chain prediction ", 0), 0u);

  ui.documents.clear();
  engineSettings.trainingFileName = "mine.trn";
  engineSettings.distributionFileName = "mine.usd";
  Run(435);
  EXPECT_EQ(ui.documents, (Texts{"example1.rec", "mine.usd", "mine.trn"}));
  EXPECT_EQ(engineSettings.line2Start, 21);
  EXPECT_EQ(engineSettings.lineWidth, 21);
  EXPECT_EQ(ReadBytes("mine.trn").rfind(" * \r\n Dynamic System prediction ", 0), 0u);
}

// Command 405 writes the default text only when nothing is at the name: an existing file keeps
// "mine" and a folder stays a folder. Every name is still opened as a document, and no box appears
// for any of them.
TEST_F(ExampleCommandsTest, TheDistributionCommandWritesTheDefaultTextOnlyIntoAMissingFile) {
  std::ofstream("example1.usd") << "mine";
  Run(405);
  EXPECT_EQ(ReadBytes("example1.usd"), "mine");
  std::filesystem::create_directory("folder.usd");
  engineSettings.distributionFileName = "folder.usd";
  Run(405);
  EXPECT_TRUE(std::filesystem::is_directory("folder.usd"));
  engineSettings.distributionFileName = "new.usd";
  Run(405);
  EXPECT_EQ(ReadBytes("new.usd").substr(0, 35), "*\r\n\r\nUser Distribution Data File \r\n");
  EXPECT_EQ(ui.documents, (Texts{"example1.usd", "folder.usd", "new.usd"}));
  EXPECT_TRUE(ui.boxes.empty());
}

// Command 412's exact retraining text is checked byte for byte, CRLF line ends included.
TEST_F(ExampleCommandsTest, TheXorCommandsWriteAndOpenTheirSets) {
  Run(412);
  EXPECT_EQ(ui.documents, (Texts{"example1.rec", "example1.rtn", "example1.trn"}));
  EXPECT_EQ(BoxTexts(), (Texts{"New output file is ready!"}));
  EXPECT_EQ(ReadBytes("example1.rtn"), " * No retraining file is necessary for XOR3  * \r\n\r\n 8 \r\n 00000000");
}

// By default the recorded dialog is cancelled, yet 455 still sets up, storing line5Start 3 * 15 +
// 9 = 54. The scripted "60" typed into the counter dialog for 535 gives symmetryEnd 60 + 39 = 99,
// shown after the counter's own summary box.
TEST_F(ExampleCommandsTest, TheParameterCommandsSetUpAfterCancelToo) {
  Run(455);  // three groups
  EXPECT_EQ(ui.dialogsRun, (std::vector<int>{dlg::kShifter}));
  EXPECT_EQ(BoxTexts(), (Texts{"Shifter: ZEK is initialized"}));
  EXPECT_EQ(engineSettings.line5Start, 3 * 15 + 9);
  EXPECT_EQ(services.records().SymmetryParams.XTranslation, 1);

  ui.boxes.clear();
  ui.script = TypeIntoDialog({"60"});
  Run(535);
  EXPECT_EQ(ui.dialogsRun.back(), dlg::kCounter);
  ASSERT_EQ(ui.boxes.size(), 2u) << "the counter summary, then the set-up";
  EXPECT_EQ(ui.boxes[1].text, "Segment Counter: ZEK is initialized");
  EXPECT_EQ(engineSettings.symmetryEnd, 60 + 39);
  EXPECT_EQ(services.records().SymmetryParams.XScaling, 1);
}

// 4294967295 is what a -1 entry becomes as an unsigned value, and the neuron count is recomputed
// to match it. Commands 381 and 464 then show the same Shifter box, and 531 refuses counterBits 4.
// None of them writes or opens anything, and line2Start stays at -1.
TEST_F(ExampleCommandsTest, GeneratorsRefuseUnsupportedSizesWithABoxAndWriteNothing) {
  exampleSettings.counterBits = 4;
  Run(531);
  exampleSettings.shifterBits = 4294967295u;  // a negative entry
  exampleSettings.shifterNeuronCount = ShifterNeuronCountFor(exampleSettings.shifterBits);
  Run(381);
  Run(464);
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text.substr(0, 16), "Segment Counter:");
  EXPECT_EQ(ui.boxes[1].text.substr(0, 8), "Shifter:");
  EXPECT_EQ(ui.boxes[2].text, ui.boxes[1].text);
  EXPECT_EQ(ui.boxes[0].buttons, UserInterface::Buttons::Ok);
  EXPECT_TRUE(ui.documents.empty());
  EXPECT_TRUE(std::filesystem::is_empty("."));
  EXPECT_EQ(engineSettings.line2Start, -1);
}

// Command 461 with three training vectors opens its .trn file. Once the recognition name is a
// folder, 533 and 384 each show the same box and open nothing, so the window count stays at 2.
TEST_F(ExampleCommandsTest, GenerateAndOpenShowsTheFileOrItsQuestion) {
  Run(447);
  EXPECT_EQ(ui.documents, (Texts{"example1.usd"}));
  exampleSettings.trainingVectorCount = 3;
  Run(461);
  EXPECT_EQ(ui.documents.back(), "example1.trn");
  std::filesystem::create_directory("blocked");
  engineSettings.recognitionFileName = "blocked";
  Run(533);
  Run(384);
  EXPECT_EQ(BoxTexts(), (Texts{"unable to open recognition file ", "unable to open recognition file "}));
  EXPECT_EQ(ui.documents.size(), 2u);
}

// The boxes show the order recognition, training, retraining. No file can be written, so nothing
// opens, but the 5x7 character set-up still stores symmetryStart 11 and yDimension 7.
TEST_F(ExampleCommandsTest, TheFiveBySevenSetRunsRecognitionTrainingThenItsSetUp) {
  // Folders of the names: whatever the generators are, nothing can be written.
  for (const char* name : {"t", "r", "c"}) std::filesystem::create_directory(name);
  engineSettings.trainingFileName = "t";
  engineSettings.retrainingFileName = "r";
  engineSettings.recognitionFileName = "c";
  Run(421);
  EXPECT_EQ(BoxTexts(), (Texts{"unable to open recognition file ", "unable to open training file ",
                               "unable to open retraining file ", kCharactersReady}));
  EXPECT_TRUE(ui.documents.empty());
  EXPECT_EQ(engineSettings.symmetryStart, 11);
  EXPECT_EQ(engineSettings.yDimension, 7);
}

// Command 426 points the dialog record and the engine names at the img50x50 files. The record
// keeps the user's distribution name, while the engine's name becomes example1.usd. The stale
// output file is opened truncated and announced. symmetryEnd 2549 is 50 * 51 - 1; the 100x100
// set's 10099 is 100 * 101 - 1.
TEST_F(ExampleCommandsTest, AnImageSetPointsTheNamesAtItsSuppliedFilesAndOpensItsOutputFile) {
  std::ofstream("img50x50.dat") << "old results";
  services.records().DataFiles.DistributionFile = "mine.usd";
  Run(426);
  const TMainDialogXfer& files = services.records().DataFiles;
  EXPECT_EQ(files.TrainingFile, "img50x50.trn");
  EXPECT_EQ(files.OutputFile, "img50x50.dat");
  EXPECT_EQ(files.DistributionFile, "mine.usd");
  EXPECT_EQ(engineSettings.recognitionFileName, "img50x50.rec");
  EXPECT_EQ(engineSettings.outputFileName, "img50x50.dat");
  EXPECT_EQ(engineSettings.distributionFileName, "example1.usd");
  EXPECT_TRUE(outputFile.isOpen());
  EXPECT_EQ(ReadBytes("img50x50.dat"), "") << "truncated";
  EXPECT_EQ(ui.documents, (Texts{"img50x50.rec", "img50x50.rtn", "img50x50.trn"}));
  EXPECT_EQ(BoxTexts(), (Texts{"New output file is ready!", "Image recognition: ZEKWIN is initialized"}));
  EXPECT_EQ(engineSettings.symmetryEnd, 2549);
  EXPECT_EQ(services.records().SymmetryParams.XDimension, "50");

  // Again under the same name: the open file stays as it is, and nothing new is announced.
  outputFile.write("kept");
  // The second run of 426 finds the file open under the same name and keeps it. There is no new
  // announcement, and the text written in between survives once the file is closed.
  ui.boxes.clear();
  Run(426);
  EXPECT_TRUE(outputFile.usable());
  EXPECT_EQ(BoxTexts(), (Texts{"Image recognition: ZEKWIN is initialized"}));
  kv_CloseOutputFile();
  EXPECT_EQ(ReadBytes("img50x50.dat"), "kept");
}

// A folder at the output name makes opening fail with its own box, but command 427 still opens its
// three documents and sets up. The global file is left closed.
TEST_F(ExampleCommandsTest, AnImageSetWhoseOutputFileCannotOpenSaysSoAndGoesOn) {
  std::filesystem::create_directory("img100x100.dat");
  Run(427);
  EXPECT_EQ(BoxTexts(), (Texts{"Unable to Open Output File ", "Image recognition: ZEKWIN is initialized"}));
  EXPECT_EQ(ui.documents.size(), 3u);
  EXPECT_EQ(engineSettings.symmetryEnd, 10099);
  EXPECT_FALSE(outputFile.isOpen());
}

// Each id from 381 to 546 is checked against the bound list, so an extra or missing binding inside
// that range fails with its id.
TEST_F(ExampleCommandsTest, EveryCommandOfTheTableIsBoundAndTheEmptyOnesDoNothing) {
  for (int id = 381; id <= 546; ++id) {
    const bool bound = (id >= 381 && id <= 384) || id == 386 || id == 390 || id == 392 || id == 394 ||
                       id == 399 || (id >= 401 && id <= 405) || id == 411 || id == 412 ||
                       (id >= 421 && id <= 431) || id == 435 || id == 436 || (id >= 441 && id <= 447) ||
                       (id >= 451 && id <= 457) || (id >= 461 && id <= 467) || (id >= 531 && id <= 533) ||
                       id == 535 || id == 536 || id == 396 || (id >= 387 && id <= 389) ||
                       (id >= 500 && id <= 502) || (id >= 541 && id <= 543) || id == 545 || id == 546;
    EXPECT_EQ(target.handlesCommand(id), bound) << id;
  }
  EXPECT_TRUE(target.handlesCommand(321));
  EXPECT_TRUE(target.handlesCommand(323));
  // 323 lies outside the range but sits among these no-op ids. Together they must leave no box, no
  // document and no file behind.
  for (int id : {500, 501, 502, 541, 542, 543, 545, 546, 396, 323, 387, 388, 389}) Run(id);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(ui.documents.empty());
  EXPECT_TRUE(std::filesystem::is_empty("."));
  // 321 is the one bound id outside the range that does something here: it opens example.txt.
  Run(321);
  EXPECT_EQ(ui.documents, (Texts{"example.txt"}));
}

}  // namespace
