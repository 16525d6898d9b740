/*
 * Keeps the storage of DCharList: 32-bit values in fixed-size chunks allocated on demand, where a
 * failed allocation ends the program.
 */
#include "engine/dchar_list.h"

#include <new>

#include "engine/fatal_error.h"

void DCharList::Clear() {
  // Swapping with an empty vector frees its capacity too, which AllocatedBytes counts.
  std::vector<std::unique_ptr<std::int32_t[]>>().swap(chunks_);
  allocatedChunks_ = 0;
  cursor_ = -1;
  size_ = 0;
}

std::size_t DCharList::AllocatedBytes() const {
  return allocatedChunks_ * kChunkSize * sizeof(std::int32_t) +
         chunks_.capacity() * sizeof(chunks_[0]);
}

void DCharList::allocateChunk(std::int32_t chunk) {
  try {
    if (static_cast<std::size_t>(chunk) >= chunks_.size()) chunks_.resize(chunk + 1);
  } catch (const std::bad_alloc&) {
    growthFailed();
  }
  chunks_[chunk].reset(new (std::nothrow) std::int32_t[kChunkSize]);
  if (!chunks_[chunk]) growthFailed();
  ++allocatedChunks_;
}

void DCharList::growthFailed() { engine::fatalOutOfMemory(); }
