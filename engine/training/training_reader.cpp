/*
 * Appends each vector and then its symmetry variants to the store; the byte limit is checked only
 * after both, so the store can end above stopAbove by one vector and its variants.
 */
#include "engine/training/training_reader.h"

#include "engine/store/pattern_store.h"
#include "engine/symmetry/symmetry.h"

namespace engine {

bool appendVectors(VectorData& data, int symmetryType, std::size_t stopAbove) {
  while (data.next()) {
    appendPattern(data.ones());
    kv_Symmetry(symmetryType, static_cast<int>(data.ones().size()), data.vector());
    if (stopAbove != 0 && storeBytes() > stopAbove) return false;
  }
  return true;
}

}  // namespace engine
