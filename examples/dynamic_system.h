#pragma once

// The finite dynamic system (x, y, z) -> ((x + y + z) mod 7, x, y mod 5) from
// (1, 0, 0): windows of ten states to train on, every triplet as a possible
// next state, and a run of nine states whose next state is to be predicted.
// No random draws. Each writes one file under the current file name of its
// kind; 0 when written whole, 1 otherwise.

int GenerateDynamicSystemTrn();
// Stores the line breaks of a triplet and no symmetry range, once the file
// opened.
int GenerateDynamicSystemUsd();
int GenerateDynamicSystemRec();
