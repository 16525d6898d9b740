#pragma once

#include <cstdint>

#include "engine/files/file_reading.h"

// The reading steps shared by training and retraining.
namespace engine {

// Skips the comment section of an opened file, up to its neuron count. False
// when the file did not open or has changed since its test and has no closed
// comment section any more.
bool reachesCount(InputFile& file);

// Reads the vectors of n neurons that follow the count and appends each to
// the store, followed by its symmetry variants of the given kind; then closes
// the store with the end marker. Only '1' counts as a one. Reading stops at
// the end of the file: should it end inside a vector (the file changed since
// its test), that vector is dropped.
void storeVectors(InputFile& file, std::uint32_t n, int symmetryType);

}  // namespace engine
