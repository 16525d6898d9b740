#pragma once

#include "engine/recognition/recognition_frame.h"

namespace engine {

// One-neuron-one-class scoring: one pass over the store scores every position
// of the section at once. A stored pattern whose ones outside the section are
// ones of the vector and which has exactly one position inside the section
// adds its weight (for the vector's ones outside the section plus one) to that
// position's score, which stops at 2,100,000,000. The first of the highest
// scores wins and is printed with its tie count; with listed, every position
// that scored is first written on a list-all line marked against the highest
// score before it.
void ScoreOneNeuron(const RecognitionVector& v, bool listed);

}  // namespace engine
