#include "engine/pattern_store.h"

DCharList sizeList, neuronList;

namespace engine {

void appendPattern(std::span<const std::int32_t> positions) {
  for (std::int32_t position : positions) neuronList.Append(position);
  sizeList.Append(static_cast<std::int32_t>(positions.size()));
}

std::int32_t appendVectorPattern(std::string_view vector) {
  std::int32_t ones = 0;
  for (std::size_t i = 0; i < vector.size(); ++i) {
    if (vector[i] == '1') {
      neuronList.Append(static_cast<std::int32_t>(i));
      ++ones;
    }
  }
  sizeList.Append(ones);
  return ones;
}

void closeStore() { sizeList.Append(kStoreEndMarker); }

void moveToStoreEnd() {
  std::int32_t patterns = 0;
  std::int32_t positions = 0;
  forEachStoredPattern([&](std::span<const std::int32_t> pattern) {
    ++patterns;
    positions += static_cast<std::int32_t>(pattern.size());
  });
  // The cursors stand one before the marker and one before the first free
  // position, the same as walking to the marker and stepping back by one.
  sizeList.Rewind();
  sizeList.Skip(patterns - 1);
  neuronList.Rewind();
  neuronList.Skip(positions - 1);
}

void clearStore() {
  sizeList.Clear();
  neuronList.Clear();
}

}  // namespace engine
