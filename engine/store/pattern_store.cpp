#include "engine/store/pattern_store.h"

DCharList sizeList, neuronList;

namespace engine {

void appendPattern(std::span<const std::int32_t> positions) {
  neuronList.Append(positions);
  sizeList.Append(static_cast<std::int32_t>(positions.size()));
}

std::int32_t appendVectorPattern(std::string_view vector) {
  // Gathered without a branch per neuron first: the ones fall at random.
  static thread_local std::vector<std::int32_t> positions;
  positions.resize(vector.size() + 1);
  std::size_t ones = 0;
  for (std::size_t i = 0; i < vector.size(); ++i) {
    positions[ones] = static_cast<std::int32_t>(i);
    ones += vector[i] == '1';
  }
  appendPattern(std::span(positions.data(), ones));
  return static_cast<std::int32_t>(ones);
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

StoreExtent storeExtent() { return {sizeList.Size(), neuronList.Size()}; }

void restoreStore(StoreExtent extent) {
  // Appends began over the end marker.
  sizeList.Truncate(extent.sizes - 1);
  neuronList.Truncate(extent.positions);
  closeStore();
}

void limitStoreGrowth(std::int32_t maxValues) {
  sizeList.SetMaxValues(maxValues);
  neuronList.SetMaxValues(maxValues);
}

}  // namespace engine
