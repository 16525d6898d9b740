#pragma once

#include <functional>

#include "prediction/runs/prediction_link.h"

// One prediction by a run code 1 .. 27 (see run_codes.h): encode, train,
// recognise, report. A failing step ends the chain with its message.

// Stores the code as the last run code, then predicts the linked input file
// (File Input) or every listed file into one list output (Directory Input);
// with neither choice nothing more happens. A Directory Input run in which
// no file gave a prediction says why before it shows the list output; one
// whose list output cannot be written whole shows 46 and leaves no file.
void RunPrediction(int code, InputChoice choice);

// One prediction on the linked input file into the results file: on
// success the results file opens in a document window, else the failing
// step's message is shown (a recognition failure asks its question only).
// A code outside 1 .. 27 shows 555 and writes no file.
void PredictFile(int code);

// One prediction on the input file of a Directory Input run, reported into
// the list output. Only the recognition questions are shown; returns the
// outcome (see PredictionOutcome), 0 when the file gave a prediction.
int PredictListed(int code);

// The list output of a Directory Input run on the results file (created or
// truncated): 0, or 3 when it cannot be opened or is open already.
int OpenListOutput();
// Writes out and closes the list output: false, its file removed, when a
// write failed.
bool CloseListOutput();
// Closes the list output of a run that will not end and removes its file.
void AbandonListOutput();

// The list output of a Directory Input run, opened when made and closed at
// the run's end; a run that goes without reaching its end (it was stopped on
// its way, memory ran out) leaves no list output file.
class ListOutputRun {
 public:
  ListOutputRun() : opened_(OpenListOutput() == 0) {}
  ~ListOutputRun() {
    if (opened_) AbandonListOutput();
  }
  ListOutputRun(const ListOutputRun&) = delete;
  ListOutputRun& operator=(const ListOutputRun&) = delete;

  bool opened() const { return opened_; }
  // Whether the list output was opened and is written whole.
  bool close() {
    if (!opened_) return false;
    opened_ = false;
    return CloseListOutput();
  }

 private:
  bool opened_;
};

// Makes each listed input file in turn, in list order, the input file and
// calls `predict`, until it returns false. The input file name then holds
// the last name visited.
void ForEachListedFile(const std::function<bool()>& predict);
