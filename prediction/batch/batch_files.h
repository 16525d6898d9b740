#pragma once

#include <string>
#include <vector>

#include "prediction/runs/prediction_link.h"

// Batch files (predictionSettings.batchFileName) describe one prediction
// run: a remark section between two '*', then the report file's name, the
// precision, the trend, the run code (steps x 100 + mode) and the number of
// input files followed by their names. Every test and read rewrites the echo
// file "error.tmp" with what it read.

// Tests the batch file. The report file is opened for appending (created
// when missing) and never changed. Results (the message is 160 + result):
// 0 valid; 1 the batch or echo file cannot be opened; 2 no first '*'; 3 the
// remark is not closed; 4 the report file cannot be opened, its name is
// missing or ends the file; 5 precision not in 2 .. 10000; 6 trend not in
// 2 .. 1000; 7 a run code of no mode; 8 the number of files not in
// 1 .. 2000; 9 a single input file that cannot be opened or whose name ends
// the file; 10 fewer non-blank lines than files after the number.
int TestBatchFile();

// Reads a batch file that has passed its test into the prediction settings
// and the link's texts and input choice (one name: File Input; more:
// Directory Input over the names that can be opened). Returns the run code.
int ReadBatchFile(PredictionLink& link);

// Tests the batch file, reads it and runs it; a failed test shows its
// message and changes nothing.
void RunBatchFile(PredictionLink& link);

// What Batch/Save wrote: whether the whole file was written, and the names
// it wrote that hold white space (a later run reads each as more than one
// word).
struct BatchSave {
  bool written = false;
  std::vector<std::string> namesWithBlanks;
};

// Writes the current settings as the batch file, with the description of
// the format and of the run codes. The first save with Directory Input
// selected writes the listed names as full paths.
BatchSave SaveBatchFile(InputChoice choice);
