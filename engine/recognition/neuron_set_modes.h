#pragma once

#include "engine/recognition/energy.h"
#include "engine/recognition/recognition_frame.h"

// The modes whose candidates set a few neurons of the section (one to four)
// and leave the rest of it '0'.
namespace engine {

// Candidates of largestSet neurons, then of one fewer, down to smallestSet;
// the best one is printed with its tie count (keep-best from 0).
void printBestNeuronSet(const RecognitionVector& v, int largestSet, int smallestSet);

// The same candidates, each with an energy above 0 on a list-all line marked
// against runningBest, which the caller carries from vector to vector. With
// lineAfterEach, every candidate is followed by an empty line.
void listNeuronSets(const RecognitionVector& v, int largestSet, int smallestSet, BestState& runningBest,
                    bool lineAfterEach);

}  // namespace engine
