#pragma once

// The recognition drivers: each reads every vector of the recognition file,
// fills its section of x's in the way of its mode and writes the result lines
// to the output file. Each takes one integer; only the general modes (the
// divisor d) and the local-minimum mode (the number of runs) use it.
//
// Results: 0 done; 1 the recognition file failed its test or cannot be opened
// (kv_RecognizeUserAll: also the output file cannot be opened); 2 nothing is
// trained (also after a run that was stopped, see operation_stop.h); 3 the
// output file is not usable or could not be written; 4 (user-defined output
// only) the user-distribution file failed its test.

// The Run command's recognition: the best single neuron, no file test.
int kv_RunRecognition(int unused);
int kv_Recognize1N1CAll(int unused);
int kv_Recognize1N1CBest(int unused);
// kv_RecognizeUserAll opens (truncating) and closes the output file itself.
int kv_RecognizeUserAll(int unused);
int kv_RecognizeUserBest(int unused);
// Scores the vectors without x's whole.
int kv_RetrieveImages(int unused);
int kv_Recognize2N1CAll(int unused);
int kv_Recognize2N1CBest(int unused);
int kv_Recognize3N1CAll(int unused);
int kv_Recognize3N1CBest(int unused);
int kv_Recognize4N1CAll(int unused);
int kv_Recognize4N1CBest(int unused);
// d of 1 or less: the binary numbers; above 1: sets of at most min(k / d, 4)
// neurons.
int kv_RecognizeGeneralAll(int divisor);
int kv_RecognizeGeneralBest(int divisor);
int kv_LocalMinimum(int runs);
