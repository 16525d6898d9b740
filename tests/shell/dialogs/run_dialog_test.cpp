/*
 * Drives ApplicationServices::RunDialog through a recording user interface whose script types
 * texts and check states, then confirms or cancels. Some codes open a template dialog and, on
 * confirmation, parse its record into the global engine, example or prediction settings and show a
 * question box. Others reset settings and records without any dialog, and codes RunDialog does not
 * know do nothing. SetUp resets all settings so each case starts from the defaults checked by the
 * first test. outputFileResult decides what the output-file operation reports for code 411.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <string>

#include "engine/settings.h"
#include "examples/settings.h"
#include "prediction/settings.h"
#include "recording_ui.h"
#include "resources/dialog_templates.h"

namespace {

class RunDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are globals shared between cases; resetting them first gives every case the
    // same starting values.
    ResetAllSettings();
    // The first operation reports outputFileResult as read at call time, so a case can change it
    // before running code 411; the input test is left empty.
    services = std::make_unique<ApplicationServices>(ui, ServiceOperations{[this] { return outputFileResult; }, {}});
  }

  // Runs the dialog of the code with the texts typed in and confirmed.
  void Confirm(int code, std::vector<std::string> texts, std::vector<int> states = {}) {
    // The new script replaces any earlier one, so a case that runs several dialogs sets it again
    // before each.
    ui.script = TypeIntoDialog(std::move(texts), std::move(states));
    services->RunDialog(code);
  }

  // Records a failure unless exactly one box was shown. When none was, it returns an empty static
  // Box, so the caller's checks fail instead of reading from an empty vector.
  const RecordingUi::Box& OnlyBox() {
    EXPECT_EQ(ui.boxes.size(), 1u);
    static const RecordingUi::Box none{};
    return ui.boxes.empty() ? none : ui.boxes.back();
  }

  RecordingUi ui;
  OutputFileState outputFileResult = OutputFileState::openedAnew;
  std::unique_ptr<ApplicationServices> services;
};

TEST_F(RunDialogTest, AFreshStartShowsTheDefaultsInEveryRecord) {
  const DialogRecords& r = services->records();
  EXPECT_EQ(r.DataFiles.TrainingFile, "example1.trn");
  EXPECT_EQ(r.DataFiles.DistributionFile, "example1.usd");
  EXPECT_EQ(r.ShifterParams.N, "15");
  EXPECT_EQ(r.CounterParams.N, "120");
  // Shifter and counter share the three count defaults; only their N differs, 15 against 120.
  for (const TMainDialog1Xfer* counts : {&r.ShifterParams, &r.CounterParams}) {
    EXPECT_EQ(counts->TrainingCount, "250");
    EXPECT_EQ(counts->RetrainingCount, "5");
    EXPECT_EQ(counts->RecognitionCount, "50");
  }
  EXPECT_EQ(r.BreakerParams.Line2Start, "-1");
  EXPECT_EQ(r.BreakerParams.Line5Start, "-1");
  EXPECT_EQ(r.SymmetryParams.Start, "-2");
  EXPECT_EQ(r.SymmetryParams.YDimension, "-2");
  EXPECT_EQ(r.SymmetryParams.XTranslation + r.SymmetryParams.ZRotation, 0);
  EXPECT_EQ(r.PredictParams.InputFile, "example2a.txt");
  EXPECT_EQ(r.PredictParams.OutputFile, "example2b.txt");
  EXPECT_EQ(r.PredictParams.Precision, "10");
  EXPECT_EQ(r.PredictParams.Trend, "5");
  EXPECT_EQ(r.PredictParams.FileInput, 1);
  EXPECT_EQ(r.PredictParams.DirectoryInput, 0);
}

TEST_F(RunDialogTest, DataFileNamesMoveIntoTheSettingsAndTheQuestionListsThem) {
  // Code 330 opens the data-files dialog; the five texts are the training, retraining,
  // recognition, output and distribution names in that order.
  Confirm(330, {"a.trn", "a.rtn", "a.rec", "a.dat", "a.usd"});
  EXPECT_EQ(ui.dialogsRun, std::vector<int>{dlg::kDataFiles});
  EXPECT_EQ(engineSettings.trainingFileName, "a.trn");
  EXPECT_EQ(engineSettings.retrainingFileName, "a.rtn");
  EXPECT_EQ(engineSettings.recognitionFileName, "a.rec");
  EXPECT_EQ(engineSettings.outputFileName, "a.dat");
  EXPECT_EQ(engineSettings.distributionFileName, "a.usd");
  EXPECT_EQ(OnlyBox().caption, "Data File Names");
  EXPECT_EQ(OnlyBox().text, "a.trn \na.rtn \na.rec \na.dat\na.usd\n");
  EXPECT_EQ(OnlyBox().buttons, UserInterface::Buttons::YesNo);
}

TEST_F(RunDialogTest, BreakerWithEqualPeriodsSetsTheStartsAndTheLineWidth) {
  // The starts 10, 20, 30 and 40 are 10 apart each time, so that equal period becomes the line
  // width.
  Confirm(361, {"10", "20", "30", "40"});
  EXPECT_EQ(engineSettings.line2Start, 10);
  EXPECT_EQ(engineSettings.line3Start, 20);
  EXPECT_EQ(engineSettings.line4Start, 30);
  EXPECT_EQ(engineSettings.line5Start, 40);
  EXPECT_EQ(engineSettings.lineWidth, 10);
  EXPECT_EQ(OnlyBox().caption, "Line breaker");
  EXPECT_EQ(OnlyBox().text,
            "Line Breaker: \n Line 2 starts at: 10\nLine 3 starts at: 20\nLine 4 Starts at: 30\nLine 5 Starts at: 40\n");
}

TEST_F(RunDialogTest, BreakerWithUnequalPeriodsLetsTheFourStartsApply) {
  engineSettings.lineWidth = 25;
  // The periods 10, 10 and 15 differ, so the width becomes -1 even though it was 25 before.
  Confirm(361, {"10", "20", "30", "45"});
  EXPECT_EQ(engineSettings.line5Start, 45);
  EXPECT_EQ(engineSettings.lineWidth, -1);
}

TEST_F(RunDialogTest, BreakerWithANegativeFirstStartMeansNoLineBreaker) {
  engineSettings.lineWidth = 10;
  engineSettings.line2Start = 10;
  Confirm(361, {"-5", "20", "30", "40"});
  for (int value : {engineSettings.lineWidth, engineSettings.line2Start, engineSettings.line3Start,
                    engineSettings.line4Start, engineSettings.line5Start}) {
    EXPECT_EQ(value, -1);
  }
  EXPECT_EQ(OnlyBox().caption, "Line breaker");
  EXPECT_EQ(OnlyBox().text, "No Line Breaker! \n ");
  EXPECT_EQ(services->records().BreakerParams.Line2Start, "-5") << "the texts stay as typed";
}

TEST_F(RunDialogTest, BreakerPeriodsOfSaturatedStartsDoNotOverflow) {
  // The second and third texts saturate to INT_MIN and INT_MAX. The gap between them is 2^32 - 1,
  // beyond a 32-bit int, and the periods differ, so the width is -1.
  Confirm(361, {"0", "-99999999999", "2147483647", "99999999999"});
  EXPECT_EQ(engineSettings.line3Start, INT_MIN);
  EXPECT_EQ(engineSettings.line5Start, INT_MAX);
  EXPECT_EQ(engineSettings.lineWidth, -1);
}

TEST_F(RunDialogTest, ShifterSetsTheBitsTheNeuronCountAndTheSharedCounts) {
  // 20 bits give 43 shifter neurons; the three counts go into the example settings without a
  // shifter prefix.
  Confirm(386, {"20", "300", "6", "60"});
  EXPECT_EQ(exampleSettings.shifterBits, 20u);
  EXPECT_EQ(exampleSettings.shifterNeuronCount, 43u);
  EXPECT_EQ(exampleSettings.trainingVectorCount, 300);
  EXPECT_EQ(exampleSettings.retrainingVectorCount, 6);
  EXPECT_EQ(exampleSettings.recognitionPatternCount, 60);
  EXPECT_EQ(OnlyBox().caption, "Shifter");
  EXPECT_EQ(OnlyBox().text,
            "20- bit shifter: \n Number of training vector: 300\nNumber of retraining vector:6\n"
            "Number of patterns to be recognized:60\n");
}

TEST_F(RunDialogTest, ShifterBitsBeyondTheTypeSaturate) {
  // A negative bit text gives 0 unsigned bits and then 3 neurons. 99999999999 saturates the
  // training count to INT_MAX, and an empty or non-numeric text gives 0.
  Confirm(386, {"-5", "99999999999", "", "x"});
  EXPECT_EQ(exampleSettings.shifterBits, 0u);
  EXPECT_EQ(exampleSettings.shifterNeuronCount, 3u);
  EXPECT_EQ(exampleSettings.trainingVectorCount, INT_MAX);
  EXPECT_EQ(exampleSettings.retrainingVectorCount, 0);
  EXPECT_EQ(exampleSettings.recognitionPatternCount, 0);
  ui.boxes.clear();
  // Only the bits are typed here; at 4294967295 bits the neuron count saturates too instead of
  // wrapping around.
  Confirm(386, {"99999999999"});
  EXPECT_EQ(exampleSettings.shifterBits, 4294967295u);
  EXPECT_EQ(exampleSettings.shifterNeuronCount, 4294967295u);
}

TEST_F(RunDialogTest, SegmentCounterQuestionShowsTheBitsTwiceAndTheClassNeurons) {
  // The box shows 120 in both places and 40 class neurons for 120 bits.
  Confirm(535, {"120", "250", "5", "50"});
  EXPECT_EQ(exampleSettings.counterBits, 120);
  EXPECT_EQ(OnlyBox().caption, "Segment Counter");
  EXPECT_EQ(OnlyBox().text,
            "120- bit Counter:  120 + 40 Neurons.\nNumber of training vector: 250\nNumber of retraining vector:5\n"
            "Number of patterns to be recognized:50\n");
}

TEST_F(RunDialogTest, PredictRaisesPrecisionAndTrendToTwoAndRewritesTheirTexts) {
  // Precision 1 and trend 0 are below 2, so both become 2 and their record texts are rewritten to
  // "2"; the question box then shows the raised values.
  Confirm(551, {"in.txt", "out.txt", "1", "0"});
  EXPECT_EQ(predictionSettings.inputFileName, "in.txt");
  EXPECT_EQ(predictionSettings.resultsFileName, "out.txt");
  EXPECT_EQ(predictionSettings.precision, 2);
  EXPECT_EQ(predictionSettings.trend, 2);
  EXPECT_EQ(services->records().PredictParams.Precision, "2");
  EXPECT_EQ(services->records().PredictParams.Trend, "2");
  EXPECT_EQ(OnlyBox().caption, "Predict Data File/Data Range");
  EXPECT_EQ(OnlyBox().text, "in.txt \nout.txt \n Precision = 2 \n Tread =  2  \n File Input  \n");
}

TEST_F(RunDialogTest, PredictWithAnEmptyInputTextStillShowsTheRest) {
  // The empty input name leaves only its trailing blank on the first line of the box.
  Confirm(551, {"", "example2b.txt", "10", "5"});
  EXPECT_EQ(OnlyBox().text, " \nexample2b.txt \n Precision = 10 \n Tread =  5  \n File Input  \n");
}

TEST_F(RunDialogTest, PredictShowsTheInputFileLinkedLast) {
  predictionSettings.inputFileName = "linked.txt";
  std::string shown;
  // The script reads what the first edit holds when the dialog opens and then cancels. The edit
  // shows the name kept in predictionSettings instead of the record's default "example2a.txt".
  ui.script = [&shown](const platform::DialogTransfer& transfer) {
    shown = *transfer.texts[0];
    return false;
  };
  services->RunDialog(551);
  EXPECT_EQ(shown, "linked.txt");
}

TEST_F(RunDialogTest, CancelLeavesEveryRecordAndSettingAsItWas) {
  // Records and engine settings are copied so that fields can be compared after the five cancelled
  // dialogs.
  const DialogRecords before = services->records();
  const EngineSettings engineBefore = engineSettings;
  for (int code : {330, 361, 386, 535, 551}) {
    // The states {0, 1, 0} would select directory input on confirmation; after the cancel,
    // DirectoryInput must still be 0.
    ui.script = TypeIntoDialog({"7", "7", "7", "7", "7"}, {0, 1, 0}, /*confirm=*/false);
    services->RunDialog(code);
  }
  EXPECT_EQ(ui.dialogsRun, (std::vector<int>{dlg::kDataFiles, dlg::kBreaker, dlg::kShifter, dlg::kCounter, dlg::kPredict}));
  EXPECT_TRUE(ui.boxes.empty());
  const DialogRecords& after = services->records();
  EXPECT_EQ(after.DataFiles.TrainingFile, before.DataFiles.TrainingFile);
  EXPECT_EQ(after.BreakerParams.Line2Start, before.BreakerParams.Line2Start);
  EXPECT_EQ(after.ShifterParams.N, before.ShifterParams.N);
  EXPECT_EQ(after.CounterParams.N, before.CounterParams.N);
  EXPECT_EQ(after.PredictParams.Precision, before.PredictParams.Precision);
  EXPECT_EQ(after.PredictParams.DirectoryInput, 0);
  EXPECT_EQ(engineSettings.trainingFileName, engineBefore.trainingFileName);
  EXPECT_EQ(engineSettings.line2Start, -1);
  EXPECT_EQ(exampleSettings.shifterBits, 15u);
  EXPECT_EQ(exampleSettings.counterBits, 120);
  EXPECT_EQ(predictionSettings.precision, 10);
}

TEST_F(RunDialogTest, ExampleResetsPrintTheSettingsBackAndSetTheCheckStates) {
  struct ResetCase {
    int code;
    std::array<int, 5> states;
  };
  // Each code copies the engine settings into the breaker and symmetry texts. It sets the five
  // symmetry check boxes in the order x-translation, y-translation, x-scaling, y-scaling,
  // z-rotation; code 435 clears them all.
  const ResetCase cases[] = {
      {390, {1, 0, 0, 0, 0}}, {399, {1, 1, 0, 0, 0}}, {428, {1, 1, 1, 1, 0}}, {429, {1, 1, 1, 1, 1}},
      {430, {1, 1, 0, 0, 1}}, {435, {0, 0, 0, 0, 0}}, {536, {1, 0, 1, 0, 0}},
  };
  // Non-default settings show that the record texts are printed from them.
  engineSettings.line2Start = 33;
  engineSettings.line5Start = 99;
  engineSettings.symmetryStart = 0;
  engineSettings.symmetryEnd = 1599;
  engineSettings.xDimension = 40;
  engineSettings.yDimension = 40;
  engineSettings.symmetryType = 13;
  // The codes run back to back, so each must rewrite all five states; 430 after 429 proves the
  // earlier checks are cleared.
  for (const ResetCase& c : cases) {
    services->RunDialog(c.code);
    const DialogRecords& r = services->records();
    EXPECT_EQ(r.BreakerParams.Line2Start, "33") << c.code;
    EXPECT_EQ(r.BreakerParams.Line5Start, "99") << c.code;
    EXPECT_EQ(r.SymmetryParams.End, "1599") << c.code;
    EXPECT_EQ(r.SymmetryParams.XDimension, "40") << c.code;
    const std::array<int, 5> states = {r.SymmetryParams.XTranslation, r.SymmetryParams.YTranslation,
                                       r.SymmetryParams.XScaling, r.SymmetryParams.YScaling,
                                       r.SymmetryParams.ZRotation};
    EXPECT_EQ(states, c.states) << c.code;
  }
  EXPECT_EQ(engineSettings.symmetryType, 13) << "no setting changes";
  EXPECT_TRUE(ui.dialogsRun.empty());
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(RunDialogTest, Reset411RestoresTheDefaultFileNamesButKeepsTheDistributionName) {
  // A custom distribution name is set first so the reset can be seen to keep it.
  Confirm(330, {"a.trn", "a.rtn", "a.rec", "a.dat", "mine.usd"});
  ui.boxes.clear();
  engineSettings.line2Start = 5;
  engineSettings.symmetryType = 11;
  engineSettings.xDimension = 7;
  // Code 411 restores the example file names and resets the breaker and symmetry settings and
  // their record texts. A newly opened output file is reported with an information box.
  services->RunDialog(411);
  EXPECT_EQ(engineSettings.trainingFileName, "example1.trn");
  EXPECT_EQ(engineSettings.retrainingFileName, "example1.rtn");
  EXPECT_EQ(engineSettings.recognitionFileName, "example1.rec");
  EXPECT_EQ(engineSettings.outputFileName, "example1.dat");
  EXPECT_EQ(engineSettings.distributionFileName, "mine.usd");
  EXPECT_EQ(OnlyBox().text, "New output file is ready!");
  EXPECT_EQ(OnlyBox().caption, "Information");
  EXPECT_EQ(engineSettings.line2Start, -1);
  EXPECT_EQ(engineSettings.lineWidth, -1);
  EXPECT_EQ(engineSettings.symmetryType, 0);
  EXPECT_EQ(engineSettings.xDimension, -2);
  EXPECT_EQ(services->records().BreakerParams.Line2Start, "-1");
  EXPECT_EQ(services->records().SymmetryParams.XDimension, "-2");
  EXPECT_EQ(services->records().SymmetryParams.XTranslation, 0);
}

TEST_F(RunDialogTest, Reset411ReportsAnOutputFileThatDoesNotOpenAndGoesOn) {
  // When the output file does not open, an OK-only box says so and the reset still clears the
  // symmetry type.
  outputFileResult = OutputFileState::notOpened;
  engineSettings.symmetryType = 11;
  services->RunDialog(411);
  EXPECT_EQ(OnlyBox().text, "Unable to Open Output File ");
  EXPECT_EQ(OnlyBox().caption, "Information");
  EXPECT_EQ(OnlyBox().buttons, UserInterface::Buttons::Ok);
  EXPECT_EQ(engineSettings.symmetryType, 0);
}

TEST_F(RunDialogTest, Reset411KeepingTheOpenOutputFileAnnouncesNoNewOne) {
  // A kept output file is not reported at all.
  outputFileResult = OutputFileState::kept;
  engineSettings.symmetryType = 11;
  services->RunDialog(411);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(engineSettings.symmetryType, 0);
}

TEST_F(RunDialogTest, OtherCodesDoNothing) {
  // 136 is the dialog CmSymmetry opens directly; RunDialog does not handle that code.
  for (int code : {0, 136, 360, 400}) services->RunDialog(code);
  EXPECT_TRUE(ui.dialogsRun.empty());
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
