#pragma once

#include <cstdint>
#include <string>

#include "platform/dialogs/dialog_template.h"

// The transfer records of the parameter dialogs: every user setting held as
// text between dialog runs, then the check or radio states (1 set, 0 clear),
// in the order of the dialog's controls.

struct TMainDialogXfer {  // "Data File Name"
  std::string TrainingFile, RetrainingFile, RecognitionFile, OutputFile, DistributionFile;
};

struct TMainDialog1Xfer {  // "Shifter Data"
  std::string N, TrainingCount, RetrainingCount, RecognitionCount;
};

// "Segment Counter Data" has the same fields.
using TMainDialogCounterXfer = TMainDialog1Xfer;

struct TMainDialogBreakerXfer {  // "Breaker Data"
  std::string Line2Start, Line3Start, Line4Start, Line5Start;
};

struct TMainDialogSymXfer {  // "Symmetry Data"
  std::string Start, End, XDimension, YDimension;
  std::int32_t XTranslation = 0, YTranslation = 0, XScaling = 0, YScaling = 0, ZRotation = 0;
};

struct TPredictDialogXfer {  // "Data File Name/Data Range"
  std::string InputFile, OutputFile, Precision, Trend;
  std::int32_t FileInput = 1, DirectoryInput = 0, BatchInput = 0;
};

// The six records of the application.
struct DialogRecords {
  TMainDialogXfer DataFiles;
  TMainDialog1Xfer ShifterParams;
  TMainDialogBreakerXfer BreakerParams;
  TMainDialogSymXfer SymmetryParams;
  TMainDialogCounterXfer CounterParams;
  TPredictDialogXfer PredictParams;
};

// The records as the current settings give them (numbers written "%d").
DialogRecords RecordsFromSettings();

// What a dialog exchanges with its record.
platform::DialogTransfer TransferOf(TMainDialogXfer& record);
platform::DialogTransfer TransferOf(TMainDialog1Xfer& record);  // also the counter's
platform::DialogTransfer TransferOf(TMainDialogBreakerXfer& record);
platform::DialogTransfer TransferOf(TMainDialogSymXfer& record);
platform::DialogTransfer TransferOf(TPredictDialogXfer& record);

// The breaker and symmetry texts written anew from the engine settings.
void WriteBreakerTexts(TMainDialogBreakerXfer& record);
void WriteSymmetryTexts(TMainDialogSymXfer& record);
