/*
 * Turns a batch file into a run. The test must pass first; then the values are read in the file's
 * fixed order into the prediction settings and the link, and the run code picks either a single
 * prediction or an average.
 */
#include <string>

#include "prediction/runs/average_runs.h"
#include "prediction/batch/batch_files.h"
#include "prediction/batch/batch_reading.h"
#include "prediction/input/file_names.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"
#include "services/shell_services.h"

namespace {

// A number the test has found in range.
int CheckedNumber(BatchReading& batch) { return static_cast<int>(batch.readNumber()); }

// One name goes to File Input without a check here, because the test already refused a single file
// it cannot open. From several names, only those that can be read are kept: 30 names with two
// unreadable ones give a count of 28, echoed as "28   files".
void ReadInputNames(BatchReading& batch, int files, PredictionLink& link) {
  PredictionSettings& settings = predictionSettings;
  if (files == 1) {
    settings.inputFileName = link.inputFile = batch.readWord().text;
    link.fileInput = 1;
    link.directoryInput = 0;
    return;
  }
  settings.inputFileList.clear();
  for (int i = 0; i < files; ++i) {
    // Each name is tried as a file.
    progress::atSlowBoundary();
    const std::string name = batch.readWord().text;
    if (!CanRead(name)) continue;
    settings.inputFileList.push_back(name);
    batch.echo() << name << "\n";
  }
  settings.inputFileCount = static_cast<int>(settings.inputFileList.size());
  link.fileInput = 0;
  link.directoryInput = 1;
  batch.echo().whole(settings.inputFileCount);
  batch.echo() << "   files\n";
}

}  // namespace

int ReadBatchFile(PredictionLink& link) {
  PredictionSettings& settings = predictionSettings;
  BatchReading batch(settings.batchFileName);
  batch.skipRemark();
  settings.resultsFileName = link.outputFile = batch.readName().text;
  batch.echo() << "\n";
  settings.precision = CheckedNumber(batch);
  link.precision = std::to_string(settings.precision);
  settings.trend = CheckedNumber(batch);
  link.trend = std::to_string(settings.trend);
  // The run code comes before the file count, so the two reads must stay in this order.
  const int code = CheckedNumber(batch);
  ReadInputNames(batch, CheckedNumber(batch), link);
  return code;
}

void RunBatchFile(PredictionLink& link) {
  // A failed test shows message 160 + result; a precision out of range, for example, shows 165.
  if (int result = TestBatchFile(); result != 0) {
    MessageCode = 160 + result;
    InformationBox();
    return;
  }
  const int code = ReadBatchFile(link);
  const InputChoice choice = InputChoiceOf(link);
  // Below 100 the code is the mode itself; 604, for example, runs an average with mode 4 over 6
  // steps.
  if (code < 100) {
    RunPrediction(code, choice);
    return;
  }
  RunAverage(code % 100, code / 100, choice);
}
