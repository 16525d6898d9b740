#pragma once

// Training and retraining: the engine stores the vectors it reads, and after
// each vector the symmetry variants of the given kind (see kv_Symmetry).

// Replaces the store with the vectors of the training file.
// 0 trained; 1 the file failed its test or could not be read (store unchanged).
int kv_train(int symmetryType);

// Appends the vectors of the retraining file to the trained store.
// 0 retrained; 1 the file failed its test or could not be read; 2 nothing is
// trained; 3 the file's neuron count differs from neuronCount. The store is
// unchanged on every failure.
int kv_retrain(int symmetryType);

// Empties the store. Always 0.
int kv_ClearNetwork();
