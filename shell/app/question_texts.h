#pragma once

#include <string>

#include "shell/dialogs/transfer_records.h"

// The texts of the questions that show the values of a confirmed dialog,
// composed from its record.
std::string DataFilesQuestion(const TMainDialogXfer& record);     // 330
std::string BreakerQuestion(const TMainDialogBreakerXfer& record);  // 360
std::string ShifterQuestion(const TMainDialog1Xfer& record);      // 386
std::string CounterQuestion(const TMainDialogCounterXfer& record);  // 535
