#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/files/vector_data.h"

// The reading step shared by training and retraining.
namespace engine {

// Appends the vectors of the data to the store, each followed by its symmetry
// variants of the given kind, until the data end (true) or the store holds
// more than stopAbove bytes (false; 0 sets no limit). The store is not closed.
// Read again after their test (VectorData::Reading::again), data that end
// inside a vector, as a file changed since would, drop that vector.
bool appendVectors(VectorData& data, int symmetryType, std::size_t stopAbove);

}  // namespace engine
