#pragma once

// Training and retraining: the engine stores the vectors it reads, and after
// each vector the symmetry variants of the given kind (see kv_Symmetry). Each
// reads its file once: the file's test and the reading are one pass, which
// gives the test's results (and, for training, its neuronCount).

// Replaces the store with the vectors of the training file.
// 0 trained; 1 the file failed its test or could not be read (store
// unchanged), or the training was stopped (store empty, see operation_stop.h).
// A training the user stops leaves the store empty too.
int kv_train(int symmetryType);

// Appends the vectors of the retraining file to the trained store.
// 0 retrained; 1 the file failed its test (a count that differs from
// neuronCount included) or could not be read, or the retraining was stopped
// (see operation_stop.h); 2 nothing is trained (for a file that passes its
// test). Every failure leaves the store exactly as it was, and so does a
// retraining the user stops.
int kv_retrain(int symmetryType);

// Empties the store. Always 0.
int kv_ClearNetwork();
