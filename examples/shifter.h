#pragma once

// The shifter of k = 1 to 4 groups: k class groups of three neurons, an
// input of N = shifterBits random bits and k output blocks, each the input
// rotated left, copied or rotated right as its class group says. Each member
// writes one file under the current file name of its kind and returns 0 when
// it was written whole, 1 otherwise (also, with nothing stored, when the
// vector is longer than what is supported).

enum class ShifterFile {
  Training,
  Retraining,
  RecognitionOneClass,    // the class groups open
  RecognitionEnumerative, // ten bits open
  Distribution,           // the class patterns, k = 2 to 4; no draws
};

int GenerateShifterData(int groups, ShifterFile kind);

// The vector of k groups, 3k + (k + 1) x shifterBits neurons, is at most
// 100,000 long (and so is shifterNeuronCount for one group).
bool ShifterSizeSupported(int groups);
