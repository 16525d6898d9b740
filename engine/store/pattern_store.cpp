#include "engine/store/pattern_store.h"

DCharList sizeList, neuronList;

namespace engine {

void appendPattern(std::span<const std::int32_t> positions) {
  neuronList.Append(positions);
  sizeList.Append(static_cast<std::int32_t>(positions.size()));
  progress::atBoundary();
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
  forEachPatternInPlace([&](StoredPattern pattern) {
    ++patterns;
    positions += pattern.size;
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

void limitStoreGrowth(std::int32_t maxValues) {
  sizeList.SetMaxValues(maxValues);
  neuronList.SetMaxValues(maxValues);
}

std::size_t storeBytes() { return sizeList.AllocatedBytes() + neuronList.AllocatedBytes(); }

SetAsideStore::SetAsideStore() {
  sizes_.Swap(sizeList);
  positions_.Swap(neuronList);
}

void SetAsideStore::putBack() {
  clearStore();
  sizes_.Swap(sizeList);
  positions_.Swap(neuronList);
}

void SetAsideStore::release() {
  sizes_.Clear();
  positions_.Clear();
}

namespace {
void placeCursor(DCharList& list, std::int32_t cursor) {
  list.Rewind();
  list.Skip(cursor);
}
}  // namespace

StoreEnd::StoreEnd()
    : sizes_(sizeList.Size()),
      positions_(neuronList.Size()),
      sizeCursor_(sizeList.Cursor()),
      positionCursor_(neuronList.Cursor()) {}

void StoreEnd::restore() const {
  // The first pattern appended overwrote the end marker, which goes back into
  // its own slot: nothing is allocated, so the store is put back also when
  // memory has run out.
  sizeList.Truncate(sizes_);
  placeCursor(sizeList, sizes_ - 2);
  closeStore();
  neuronList.Truncate(positions_);
  placeCursor(sizeList, sizeCursor_);
  placeCursor(neuronList, positionCursor_);
}

}  // namespace engine
