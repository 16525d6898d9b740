/*
 * Links each parameter record to its dialog and prints the settings into the records. Each
 * TransferOf lists the addresses of a record's text fields, then of its state fields, in the order
 * of the dialog's controls, so reordering either list pairs fields with the wrong controls.
 * WriteBreakerTexts and WriteSymmetryTexts print engine settings, and RecordsFromSettings builds
 * all six records from the engine, example and prediction settings.
 */
#include "shell/dialogs/transfer_records.h"

#include "engine/settings.h"
#include "examples/settings.h"
#include "prediction/settings.h"
#include "shell/dialogs/number_text.h"

platform::DialogTransfer TransferOf(TMainDialogXfer& r) {
  return {{&r.TrainingFile, &r.RetrainingFile, &r.RecognitionFile, &r.OutputFile, &r.DistributionFile}, {}};
}

platform::DialogTransfer TransferOf(TMainDialog1Xfer& r) {
  return {{&r.N, &r.TrainingCount, &r.RetrainingCount, &r.RecognitionCount}, {}};
}

platform::DialogTransfer TransferOf(TMainDialogBreakerXfer& r) {
  return {{&r.Line2Start, &r.Line3Start, &r.Line4Start, &r.Line5Start}, {}};
}

platform::DialogTransfer TransferOf(TMainDialogSymXfer& r) {
  // Four texts, then the five check boxes in the order XTranslation to ZRotation that
  // SetCheckStates and kResetCheckStates use.
  return {{&r.Start, &r.End, &r.XDimension, &r.YDimension},
          {&r.XTranslation, &r.YTranslation, &r.XScaling, &r.YScaling, &r.ZRotation}};
}

platform::DialogTransfer TransferOf(TPredictDialogXfer& r) {
  return {{&r.InputFile, &r.OutputFile, &r.Precision, &r.Trend}, {&r.FileInput, &r.DirectoryInput, &r.BatchInput}};
}

void WriteBreakerTexts(TMainDialogBreakerXfer& r) {
  r.Line2Start = NumberText(engineSettings.line2Start);
  r.Line3Start = NumberText(engineSettings.line3Start);
  r.Line4Start = NumberText(engineSettings.line4Start);
  r.Line5Start = NumberText(engineSettings.line5Start);
}

void WriteSymmetryTexts(TMainDialogSymXfer& r) {
  r.Start = NumberText(engineSettings.symmetryStart);
  r.End = NumberText(engineSettings.symmetryEnd);
  r.XDimension = NumberText(engineSettings.xDimension);
  r.YDimension = NumberText(engineSettings.yDimension);
}

DialogRecords RecordsFromSettings() {
  DialogRecords records;
  records.DataFiles = {engineSettings.trainingFileName, engineSettings.retrainingFileName,
                       engineSettings.recognitionFileName, engineSettings.outputFileName,
                       engineSettings.distributionFileName};
  // The shifter and counter records get the same three count texts, as both Apply functions write
  // the same count settings.
  const std::string trainingCount = NumberText(exampleSettings.trainingVectorCount);
  const std::string retrainingCount = NumberText(exampleSettings.retrainingVectorCount);
  const std::string recognitionCount = NumberText(exampleSettings.recognitionPatternCount);
  records.ShifterParams = {NumberText(exampleSettings.shifterBits), trainingCount, retrainingCount, recognitionCount};
  records.CounterParams = {NumberText(exampleSettings.counterBits), trainingCount, retrainingCount, recognitionCount};
  WriteBreakerTexts(records.BreakerParams);
  WriteSymmetryTexts(records.SymmetryParams);
  // Only the texts are filled; the three input states keep their defaults, with file input set.
  records.PredictParams.InputFile = predictionSettings.inputFileName;
  records.PredictParams.OutputFile = predictionSettings.resultsFileName;
  records.PredictParams.Precision = NumberText(predictionSettings.precision);
  records.PredictParams.Trend = NumberText(predictionSettings.trend);
  return records;
}
