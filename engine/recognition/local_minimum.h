#pragma once

#include "engine/recognition/recognition_frame.h"

namespace engine {

// Runs `runs` local-minimum searches over the section, one run line each. A run
// discards 100 draws of the shared generator, fills the section at random
// (an odd draw gives '1'), then visits the positions in turn, setting each to
// the value of higher energy ('1' at equal energy), until a full sweep changes
// nothing. The next run starts from the vector as the last one left it.
void searchLocalMinima(const RecognitionVector& v, int runs);

}  // namespace engine
