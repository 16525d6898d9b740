#pragma once

#include "shell/dialogs/transfer_records.h"

// What a confirmed parameter dialog does to the settings, and the resets that
// print the settings back into the records. Each Apply returns the code of
// the question that shows the new values.

int ApplyDataFiles(const TMainDialogXfer& record);            // 330
int ApplyBreaker(const TMainDialogBreakerXfer& record);       // 360, or 361 for no breaker
int ApplyShifter(const TMainDialog1Xfer& record);             // 386
int ApplyCounter(const TMainDialogCounterXfer& record);       // 535
int ApplyPredict(TPredictDialogXfer& record);                 // 551; precision and trend at least 2

// The reset codes of the example set-ups that write the breaker and symmetry
// texts from the settings and set the symmetry check states.
bool IsSymmetryResetCode(int code);
void ApplySymmetryReset(int code, DialogRecords& records);

// The first part of reset 411: the four default engine file names into the
// data-file texts (the distribution name keeps its text) and all five into
// the settings.
void ResetDataFileNames(DialogRecords& records);
// The last part of reset 411: no line breaker, no symmetry, in the settings
// and the records.
void ResetBreakerAndSymmetry(DialogRecords& records);
