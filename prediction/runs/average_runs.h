#pragma once

#include "prediction/runs/prediction_link.h"

// N-Average runs: `steps` passes of a mode (a run code of run_codes.h). The
// first pass encodes the input series and trains the engine; every pass
// recognises and reports one row, which the step after it feeds back as the
// last row of the next recognition vector. The run code steps x 100 + mode
// becomes the last run code. The results file (File Input) or the list
// output (Directory Input) ends as the table of the predicted rows and is
// opened in a document window. Passes show only the recognition questions;
// a step or list output that cannot be written shows 46 and ends the run.
// A run in which no file's first pass made a prediction says why before it
// shows the table (see NoPredictionNotice).

// Linear and enumerative modes.
void RunAverageLinear(int mode, int steps, InputChoice choice);
// Exponential modes.
void RunAverageExponential(int mode, int steps, InputChoice choice);

// The run of the mode's kind: exponential modes (also the AvgMax ones) by
// the exponential runner, all others by the linear one.
void RunAverage(int mode, int steps, InputChoice choice);

// One pass on the input file, with the single-file report (or, listed, the
// silent report that only keeps the pass's row): 1 when it reached and
// finished its report, else 0.
int AveragePass(int mode, int pass);
int AveragePassListed(int mode, int pass);
