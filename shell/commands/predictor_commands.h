#pragma once

#include "prediction/runs/prediction_link.h"
#include "shell/dialogs/transfer_records.h"

class tamrixApp;

// Binds the commands of the menus Data, Real, Integer, AvgMax, 3-Average,
// 10-Average, Batch and Example (and so the control bar's Link, In, Out and
// prediction buttons) to the application.
void AddPredictorCommands(tamrixApp& app);

// The parts, each in a file of its own.
void AddPredictionModeCommands(tamrixApp& app);  // Real, Integer, AvgMax, 3-Average, 10-Average
void AddDataCommands(tamrixApp& app);            // Data, Example
void AddBatchCommands(tamrixApp& app);           // Batch

// The predictor's view of the Data/Link dialog's record.
inline PredictionLink LinkOf(TPredictDialogXfer& record) {
  return {record.InputFile, record.OutputFile, record.Precision, record.Trend, record.FileInput,
          record.DirectoryInput};
}
