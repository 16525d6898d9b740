#pragma once

#include "examples/example_setups.h"
#include "shell/dialogs/transfer_records.h"

namespace platform {
class CommandTarget;
}

// The commands of the example sets: they write a set's files with its
// generators, open what was written in document windows, store the set-up
// and show it, all through the shell services.

using ExampleGenerator = int (*)();

// Opens the file of the code (401 training, 402 retraining, 403
// recognition, 404 output file; 321 the examples' notes) in a new document
// window.
void CmOpenDataFile(int code);
// Writes the default user-distribution text when no file of the name
// exists, then opens the user-distribution file.
void CmOpenDistributionFile();

// Calls the generator; on failure the question of failCode (381, 382, 383,
// 447), else opens the written file (401, 402, 403, or 405 through
// CmOpenDistributionFile).
void CmGenerateAndOpen(ExampleGenerator generate, int openCode, int failCode);

// The three files of a set in the order they are written.
struct SetGenerators {
  ExampleGenerator retraining, recognition, training;
};

// Retraining, recognition and training file, each reported or opened (the
// training file only when openTraining; else information 425), then the
// set-up, RunDialog of dialogCode and the information of informationCode.
void CmExampleSet(const SetGenerators& generators, ExampleSet setUp, bool openTraining, int dialogCode,
                  int informationCode);

// Training and retraining file; both windows open only when the retraining
// file was written.
void CmCharacterTraining(ExampleGenerator training, ExampleGenerator retraining);

// A set whose files are written first and opened afterwards whatever the
// generators returned: the training file (381), the second file and the
// recognition file (383).
struct WriteThenOpenSet {
  ExampleGenerator training, second, recognition;
  bool secondIsDistribution;  // else the retraining file
  bool resetFirst;            // RunDialog 411 before anything
};
void CmWriteThenOpenSet(const WriteThenOpenSet& set);

// The supplied image set of side 50 or 100: points the data-file names at
// its files, opens its output file, opens its files, stores its set-up.
void CmImageSet(DialogRecords& records, int side);

// Binds every command of the examples to its id.
void RegisterExampleCommands(platform::CommandTarget& target, DialogRecords& records);
