/*
 * Tests ApplicationServices against a RecordingUi, which records each box shown with its text,
 * caption, buttons and icon, records each document opened, and gives a set answer to questions.
 * Two tables list every information code and every fixed question with their exact texts, spaces
 * and line breaks included. The tests look each code up through InformationBox, QuestionBox and
 * OpenInEditor, and also check codes that have no text. One test goes through the global
 * MessageCode and ::InformationBox after installing the services with InstallShellServices, and
 * another sets the global engine and prediction settings that name the files to open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/settings.h"
#include "prediction/settings.h"
#include "recording_ui.h"

namespace {

using Buttons = UserInterface::Buttons;
using Icon = UserInterface::Icon;

// A code paired with the exact text InformationBox must show for it, leading and trailing spaces
// included.
struct MessageCase {
  int code;
  const char* text;
};

// Every information text by its code.
const MessageCase kInformation[] = {
    {29, " Neuron Number Error in Retraining File"},
    {32, "Training end! "},
    {33, "Please Test Training File \n Click: Initialization/Test/Training Data File "},
    {35, "Retraining end! "},
    {36, " Please Test Retraining File \n Click: Initialization/Test/Retraining Data File "},
    {37, "Run end! "},
    {38, "Recognition end! "},
    {39, " Please Test Recognition File \n Click: Initialization/Test/Recognition Data File "},
    {46, "Unable to Open Output File "},
    {232, "Output file closed.\n To run again, open a new output file!"},
    {100, "Training File is OK "},
    {101, "Unable to Open Training File "},
    {102, "Training File: Missing Comment Section *...* "},
    {103, "Training File: Comment Section is not Closed "},
    {104, "Training File: Number of Neurons is out of Range "},
    {106, "Training File: No data "},
    {107, "Training File: Invalid Character (other than 0 and 1) "},
    {108, "Training File: Last vector is not complete "},
    {110, "Retraining File is OK "},
    {111, "Unable to Open Retraining File "},
    {112, "Retraining File: Missing Comment Section *...* "},
    {113, "Retraining File: Comment Section is not Closed "},
    {114, "Retraining File: Number of Neurons is out of Range "},
    {115, "Retraining File: Not Consistent with Training File "},
    {116, "Retraining File: No data "},
    {117, "Retraining File: Invalid Character (other than 0 and 1) "},
    {118, "Retraining File: Last vector is not complete "},
    {120, "Recognition File is OK "},
    {121, "Unable to Open Recognition File "},
    {122, "Recognition File: Missing Comment Section *...* "},
    {123, "Recognition File: Comment Section is not Closed "},
    {124, "Recognition File: Number of Neurons is out of Range "},
    {125, "Recognition File: Please test Training file first "},
    {126, "Recognition File: No data "},
    {127, "Recognition File: Invalid Character (other than 0 and 1) "},
    {128, "Recognition File: Two Sections of x's in One Vector "},
    {129, "Recognition File: Last vector is not complete "},
    {130, "User Distribution File is OK "},
    {131, "Unable to Open User Distribution File "},
    {132, " User Distribution File: Missing Comment Section *...* "},
    {133, " User Distribution File: Comment Section is not Closed "},
    {134, " User Distribution File: Number of Neurons is out of Range "},
    {135, " User Distribution File: Number of patterns is out of Range ( <65,000) "},
    {136, " User Distribution File: No data "},
    {137, " User Distribution File: Invalid Character (other than 0 and 1) "},
    {138, " User Distribution File: not enough data "},
    {150, "Input File is OK "},
    {151, "Unable to Open Input File "},
    {152, "Input File: Missing Comment Section *...* "},
    {153, "Input File: Comment Section is not Closed "},
    {154, "Input File: Number of neurons is out of Range "},
    {156, "Input File: No data "},
    {157, "Input File: Invalid Character (other than integers and real numbers) "},
    {158, "Input File: Last row is not complete "},
    {159, "Input File: not enough data! \nFor example, a 10-day prediction requires at least 10 day's data. "},
    {161, "Unable to Open Batch File "},
    {162, "Batch File: Missing Comment Section *...* "},
    {163, "Batch File: Comment Section is not Closed "},
    {164, "Batch: cannot open output file "},
    {165, "Batch: precision < 2 or precision > 10000. "},
    {166, "Batch: trend < 2 or trend > 1000 "},
    {167, "Batch: run code error "},
    {168, "Batch: number of files < 1 or\n number of files > 2000 "},
    {169, "Batch: cannot open input file "},
    {170, "Batch file: not enough files "},
    {555, "Please Test Your Input File \n Click: Initialization/Test Data File "},
    {556, "You have passed the limits on the number of neurons "},
    {557, "Prediction end! "},
    {558, "No more than 65,000 patterns in user-defined distribution file "},
    {565, "Cannot find batch file: batch.txt! "},
    {566, "Cannot open batch file! "},
    {390, "Shifter: ZEK is initialized"},
    {399, "Character recognition: ZEKWIN is initialized"},
    {425, " 20 MB Training Data is generated. Depend on your RAM, you may not be able to open the file. Try Wordpad"},
    {428, "Image recognition: ZEKWIN is initialized"},
    {536, "Segment Counter: ZEK is initialized"},
};

// A question's code, caption and text, where some captions begin with a space that must match too.
struct QuestionCase {
  int code;
  const char* caption;
  const char* text;
};

// Every question whose text is fixed.
const QuestionCase kFixedQuestions[] = {
    {233, "Information", "New output file is ready!"},
    {343, " Retraining", "Retraining takes place after training "},
    {344, " Recognition", " The Neural Network is not trained "},
    {345, " Recognition", " The Output File is not opened "},
    {361, "Line breaker", "No Line Breaker! \n "},
    {381, "Information", "unable to open training file "},
    {382, "Information", "unable to open retraining file "},
    {383, "Information", "unable to open recognition file "},
    {435, "Information", "unable to user-defined distribution file "},
    {447, "Information", "unable to open user distribution file "},
    {487, " Recognition", " Please Test User Distribution File \n Click: Initialization/Test/User Distribution File "},
};

// ui is declared before services, so it is constructed first and can be handed to services.
class MessageBoxes : public ::testing::Test {
 protected:
  StartUpSettings startUp_;
  RecordingUi ui;
  ApplicationServices services{ui, {}};
};

TEST_F(MessageBoxes, EveryInformationCodeShowsItsTextCaptionedInformationWithOkAndTheInformationIcon) {
  for (const MessageCase& c : kInformation) {
    // The boxes are cleared for each code so that boxes[0] is this code's box alone.
    ui.boxes.clear();
    services.InformationBox(c.code);
    ASSERT_EQ(ui.boxes.size(), 1u) << c.code;
    EXPECT_EQ(ui.boxes[0].text, c.text) << c.code;
    EXPECT_EQ(ui.boxes[0].caption, "Information") << c.code;
    EXPECT_EQ(ui.boxes[0].buttons, Buttons::Ok) << c.code;
    EXPECT_EQ(ui.boxes[0].icon, Icon::Information) << c.code;
  }
}

TEST_F(MessageBoxes, EveryFixedQuestionShowsItsCaptionAndTextWithYesNoAndAnswersOneForYes) {
  for (const QuestionCase& c : kFixedQuestions) {
    ui.boxes.clear();
    // The answer is set before each call, and QuestionBox must return it, 1 for Yes and 0 for No;
    // both calls record a box, hence two.
    ui.answer = 1;
    EXPECT_EQ(services.QuestionBox(c.code), 1) << c.code;
    ui.answer = 0;
    EXPECT_EQ(services.QuestionBox(c.code), 0) << c.code;
    ASSERT_EQ(ui.boxes.size(), 2u) << c.code;
    EXPECT_EQ(ui.boxes[0].caption, c.caption) << c.code;
    EXPECT_EQ(ui.boxes[0].text, c.text) << c.code;
    EXPECT_EQ(ui.boxes[0].buttons, Buttons::YesNo) << c.code;
    EXPECT_EQ(ui.boxes[0].icon, Icon::Question) << c.code;
  }
}

TEST_F(MessageBoxes, CodesWithoutATextShowNothing) {
  // None of these codes appears in either table, so both calls return 0 and record nothing.
  for (int code : {0, 105, 155, 160, 999}) {
    EXPECT_EQ(services.InformationBox(code), 0);
    EXPECT_EQ(services.QuestionBox(code), 0);
  }
  // Code 100 has an information text, yet QuestionBox must neither show it nor answer anything but
  // 0.
  EXPECT_EQ(services.QuestionBox(100), 0) << "an information code is no question";
  // After all eleven calls, ten in the loop and one for code 100, not a single box was recorded.
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MessageBoxes, TheStoredCodeReachesTheServicesThroughTheSharedInterface) {
  // The services in place before are restored ahead of any ASSERT, so that a failure cannot leave
  // this fixture's services installed for later tests.
  ShellServices* previous = InstallShellServices(&services);
  // The code travels through the global MessageCode, which the argument-free ::InformationBox
  // reads.
  MessageCode = 134;
  ::InformationBox();
  InstallShellServices(previous);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, " User Distribution File: Number of Neurons is out of Range ");
}

TEST_F(MessageBoxes, OpenInEditorOpensTheFileOfEachCode) {
  // The file names come from the global settings set before the loop, and each code must open
  // exactly that one document.
  engineSettings.trainingFileName = "t.trn";
  engineSettings.retrainingFileName = "r.rtn";
  engineSettings.recognitionFileName = "c.rec";
  engineSettings.outputFileName = "o.dat";
  engineSettings.distributionFileName = "u.usd";
  // A 200-character input name must reach the editor whole, without being shortened.
  predictionSettings.inputFileName = std::string(200, 'i');
  predictionSettings.resultsFileName = "results.txt";
  const std::pair<int, std::string> cases[] = {
      {321, "example.txt"}, {324, "manual.txt"}, {401, "t.trn"},           {402, "r.rtn"},
      {403, "c.rec"},       {404, "o.dat"},      {405, "u.usd"},           {552, std::string(200, 'i')},
      {553, "results.txt"}, {554, "error.tmp"},  {566, "batch.txt"},
  };
  for (const auto& [code, file] : cases) {
    // The documents are cleared for each code so that the comparison sees a single file.
    ui.documents.clear();
    services.OpenInEditor(code);
    EXPECT_EQ(ui.documents, std::vector<std::string>{file}) << code;
  }
  ui.documents.clear();
  // Code 565 opens nothing, unlike 566, which opens batch.txt.
  services.OpenInEditor(565);
  EXPECT_TRUE(ui.documents.empty());
}

}  // namespace
