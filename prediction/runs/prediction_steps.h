#pragma once

#include "prediction/runs/run_codes.h"

// The steps of one prediction (encode, train, recognise, report), each
// turned into the message code of its failure, 0 when it went through.

// A recognition failure whose question has already been asked.
inline constexpr int questionAsked = -1;
// The message of a run whose report found no candidate: the report's advice.
inline constexpr int noPredictionMessage = 559;

// Encodes the input file by the mode and trains the engine on the result:
// 0, or the message of the failing step (555, 556, 558, 46, 33).
int EncodeAndTrain(const RunMode& mode);

// Recognises the recognition vector into the engine's output file: 0, 39,
// or questionAsked after asking the question of results 4, 2 and 3. The
// recognition opens the output file itself, so one that the engine's
// commands left open is closed first.
int Recognise();

// The mode's report: 0, or 555, 556, 46.
int ReportStep(const RunMode& mode, ReportForm form, int pass);

// One run of the code's mode with floating-point exceptions masked: encode
// and train (when `train`), recognise, then report pass `pass` in the form.
// 0, 555 for a code outside 1 .. 27, or the failing step's message.
int PredictionChain(int code, ReportForm form, int pass, bool train);

// PredictionChain, with a run that went through but whose report found no
// candidate given as noPredictionMessage.
int PredictionOutcome(int code, ReportForm form, int pass, bool train);
