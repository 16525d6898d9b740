/*
 * Turns the confirmed texts of the parameter dialogs into the engine, example and prediction
 * settings, and writes settings back into the records when an example set-up is reset. Each Apply
 * reads its record through TextToInt32 or TextToUint32, so a blank or non-numeric text reads as 0,
 * and returns the code of the question that shows the new values. A symmetry reset looks its code
 * up in one table of check states. It then rewrites the breaker and symmetry texts from the
 * current engine settings and sets the five check states.
 */
#include "shell/dialogs/dialog_settings.h"

#include <array>
#include <cstdint>

#include "engine/settings.h"
#include "examples/settings.h"
#include "prediction/settings.h"
#include "shell/dialogs/number_text.h"

namespace {

// The shifter and counter records share this type, so both dialogs write the same three count
// settings.
void ApplyCounts(const TMainDialog1Xfer& record) {
  exampleSettings.trainingVectorCount = TextToInt32(record.TrainingCount);
  exampleSettings.retrainingVectorCount = TextToInt32(record.RetrainingCount);
  exampleSettings.recognitionPatternCount = TextToInt32(record.RecognitionCount);
}

// Both a negative second start in ApplyBreaker and ResetBreakerAndSymmetry come here, writing -1
// to the width and to all four starts.
void SetNoLineBreaker() {
  engineSettings.lineWidth = -1;
  engineSettings.line2Start = engineSettings.line3Start = engineSettings.line4Start = engineSettings.line5Start = -1;
}

// A number of at least 2; a smaller one is raised and its text rewritten.
int AtLeastTwo(std::string& text) {
  // For example "abc" reads 0 and "1" reads 1, both raised to 2 with the text rewritten to "2";
  // "7" is kept as typed.
  const std::int32_t value = TextToInt32(text);
  if (value >= 2) return value;
  text = NumberText(2);
  return 2;
}

struct CheckStates {
  int code;
  std::array<std::int32_t, 5> states;  // x-, y-translation, x-, y-scaling, z-rotation
};

// Each reset code maps to the five states in the order of CheckStates::states; ResetStatesOf
// searches the table in order, and a code not in it gives nullptr.
constexpr CheckStates kResetCheckStates[] = {
    {390, {1, 0, 0, 0, 0}}, {399, {1, 1, 0, 0, 0}}, {428, {1, 1, 1, 1, 0}}, {429, {1, 1, 1, 1, 1}},
    {430, {1, 1, 0, 0, 1}}, {435, {0, 0, 0, 0, 0}}, {536, {1, 0, 1, 0, 0}},
};

const CheckStates* ResetStatesOf(int code) {
  for (const CheckStates& entry : kResetCheckStates) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

void SetCheckStates(TMainDialogSymXfer& record, const std::array<std::int32_t, 5>& states) {
  record.XTranslation = states[0];
  record.YTranslation = states[1];
  record.XScaling = states[2];
  record.YScaling = states[3];
  record.ZRotation = states[4];
}

}  // namespace

int ApplyDataFiles(const TMainDialogXfer& record) {
  engineSettings.trainingFileName = record.TrainingFile;
  engineSettings.retrainingFileName = record.RetrainingFile;
  engineSettings.recognitionFileName = record.RecognitionFile;
  engineSettings.outputFileName = record.OutputFile;
  engineSettings.distributionFileName = record.DistributionFile;
  return 330;
}

int ApplyBreaker(const TMainDialogBreakerXfer& record) {
  // Only the second start decides: a negative one drops all four typed positions and sets no
  // breaker.
  if (TextToInt32(record.Line2Start) < 0) {
    SetNoLineBreaker();
    return 361;
  }
  engineSettings.line2Start = TextToInt32(record.Line2Start);
  engineSettings.line3Start = TextToInt32(record.Line3Start);
  engineSettings.line4Start = TextToInt32(record.Line4Start);
  engineSettings.line5Start = TextToInt32(record.Line5Start);
  // Equal periods break the echo every period; otherwise no period, so that
  // the four positions apply rather than a period left by an earlier set-up.
  const std::int64_t lastPeriod = std::int64_t{engineSettings.line5Start} - engineSettings.line4Start;
  // The differences are taken in 64 bits so starts near the int32 limits cannot overflow; starts
  // 10, 20, 30, 40 give period 10 and width 10, while 10, 20, 30, 45 give 15 against 10 and width
  // -1.
  const std::int64_t period = std::int64_t{engineSettings.line4Start} - engineSettings.line3Start;
  engineSettings.lineWidth = lastPeriod == period && period <= INT32_MAX ? static_cast<std::int32_t>(period) : -1;
  return 360;
}

int ApplyShifter(const TMainDialog1Xfer& record) {
  exampleSettings.shifterBits = TextToUint32(record.N);
  exampleSettings.shifterNeuronCount = ShifterNeuronCountFor(exampleSettings.shifterBits);
  ApplyCounts(record);
  return 386;
}

int ApplyCounter(const TMainDialogCounterXfer& record) {
  exampleSettings.counterBits = TextToInt32(record.N);
  ApplyCounts(record);
  return 535;
}

int ApplyPredict(TPredictDialogXfer& record) {
  predictionSettings.inputFileName = record.InputFile;
  predictionSettings.resultsFileName = record.OutputFile;
  predictionSettings.precision = AtLeastTwo(record.Precision);
  predictionSettings.trend = AtLeastTwo(record.Trend);
  return 551;
}

bool IsSymmetryResetCode(int code) { return ResetStatesOf(code) != nullptr; }

void ApplySymmetryReset(int code, DialogRecords& records) {
  const CheckStates* reset = ResetStatesOf(code);
  // A code not in the table leaves the records as they are.
  if (!reset) return;
  WriteBreakerTexts(records.BreakerParams);
  WriteSymmetryTexts(records.SymmetryParams);
  SetCheckStates(records.SymmetryParams, reset->states);
}

void ResetDataFileNames(DialogRecords& records) {
  TMainDialogXfer& files = records.DataFiles;
  files.TrainingFile = "example1.trn";
  files.RetrainingFile = "example1.rtn";
  files.RecognitionFile = "example1.rec";
  files.OutputFile = "example1.dat";
  // Copies all five texts into the settings, the distribution name as it already stood; the
  // returned question code is dropped.
  ApplyDataFiles(files);
}

void ResetBreakerAndSymmetry(DialogRecords& records) {
  SetNoLineBreaker();
  // -2 in the segment and both dimensions, with type 0, is what WriteSymmetryTexts then prints
  // into the symmetry texts.
  engineSettings.symmetryStart = engineSettings.symmetryEnd = -2;
  engineSettings.xDimension = engineSettings.yDimension = -2;
  engineSettings.symmetryType = 0;
  WriteBreakerTexts(records.BreakerParams);
  WriteSymmetryTexts(records.SymmetryParams);
  SetCheckStates(records.SymmetryParams, {0, 0, 0, 0, 0});
}
