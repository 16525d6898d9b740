#pragma once

#include "engine/recognition/recognition_frame.h"

// The modes whose candidates are the binary numbers n = 1, 2, ...: bit j of n
// fills section position start + j. Up to 30 positions vary: with k of 30 or
// fewer every filling but all '0' and all '1' is a candidate; beyond 30, n
// runs to 2^30 - 1 and the further positions stay '0'.
namespace engine {

// The best candidate with its tie count (keep-best from 0).
void printBestBinaryNumber(const RecognitionVector& v);
// Every candidate with an energy above 0 on a list-all line, marked against
// the best energy so far in this vector.
void listBinaryNumbers(const RecognitionVector& v);

}  // namespace engine
