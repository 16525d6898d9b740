/*
 * Implements the DCharList members that change chunks or count them: clearing, truncating,
 * swapping, bulk appending and chunk allocation. Bulk Append fills one chunk per pass, so the
 * limit and allocation checks run per chunk rather than per value. A limit check that fails stops
 * the engine operation through engine::stopOperation.
 */
#include "engine/store/dchar_list.h"

#include <algorithm>

#include "engine/store/operation_stop.h"

void DCharList::Clear() {
  // Swapping with an empty vector also gives up the chunk table's capacity, which clear() would
  // keep.
  std::vector<std::unique_ptr<std::int32_t[]>>().swap(chunks_);
  allocatedChunks_ = 0;
  cursor_ = -1;
  size_ = 0;
  ++changes_;
}

void DCharList::Truncate(std::int32_t size) {
  if (size >= size_) return;
  // Chunks needed for size values, rounded up: size 15,001 keeps 2 chunks, and size 0 keeps none.
  const auto keptChunks = static_cast<std::size_t>((std::int64_t{size} + kChunkSize - 1) / kChunkSize);
  for (std::size_t c = keptChunks; c < chunks_.size(); ++c) {
    // Only allocated chunks are counted off, because chunks never written stay null.
    if (chunks_[c]) --allocatedChunks_;
  }
  if (keptChunks < chunks_.size()) chunks_.resize(keptChunks);
  size_ = size;
  // With size 0 the cursor is -1, so the next Append writes at index size.
  cursor_ = size - 1;
  ++changes_;
}

void DCharList::Swap(DCharList& other) noexcept {
  chunks_.swap(other.chunks_);
  std::swap(cursor_, other.cursor_);
  std::swap(size_, other.size_);
  std::swap(allocatedChunks_, other.allocatedChunks_);
  ++changes_;
  ++other.changes_;
}

void DCharList::Append(std::span<const std::int32_t> values) {
  ++changes_;
  while (!values.empty()) {
    const std::int32_t index = cursor_ + 1;
    std::int32_t* slot = writableSlot(index);
    // As far as the chunk (and the index range) goes.
    const auto room = static_cast<std::size_t>(std::min(kChunkSize - index % kChunkSize, maxValues_ - index));
    const std::size_t count = std::min(room, values.size());
    std::copy_n(values.begin(), count, slot);
    // Starting from cursor 14,997, five values put 2 in chunk 0 at indices 14,998 and 14,999, and
    // the next pass puts 3 in chunk 1.
    advanceTo(index + static_cast<std::int32_t>(count) - 1);
    values = values.subspan(count);
  }
}

std::size_t DCharList::AllocatedBytes() const {
  // Counts whole chunks however few of their values are written, plus the chunk table's reserved
  // slots.
  return allocatedChunks_ * kChunkSize * sizeof(std::int32_t) +
         chunks_.capacity() * sizeof(chunks_[0]);
}

// An allocation that fails stops the engine operation at its entry point.
void DCharList::allocateChunk(std::int32_t chunk) {
  // Slots between the old end of the table and this chunk stay null until their own index is
  // written.
  if (static_cast<std::size_t>(chunk) >= chunks_.size()) chunks_.resize(chunk + 1);
  chunks_[chunk] = std::make_unique_for_overwrite<std::int32_t[]>(kChunkSize);
  ++allocatedChunks_;
}

void DCharList::growthFailed() { engine::stopOperation(engine::StopReason::outOfMemory); }
