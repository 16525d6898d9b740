#pragma once

// The XOR sets of two and three bits, every bit written as a pair of neurons
// (0 as 01, 1 as 10). Fixed texts, no random draws. Each writes one file
// under the current file name of its kind; 0 when written whole, 1 otherwise.

int GenerateXor2Trn();
int GenerateXor2Rtn();
int GenerateXor2Rec();
int GenerateXor3Trn();
int GenerateXor3Rtn();
int GenerateXor3Rec();
