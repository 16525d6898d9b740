#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/store/dchar_list.h"
#include "progress/work_progress.h"

// The pattern store, the engine's whole memory. Per stored pattern, sizeList
// holds the number of its ones and neuronList their 0-based positions in
// ascending order, patterns concatenated in store order. A filled store is
// closed by one kStoreEndMarker at the end of sizeList; an empty store (both
// lists empty) means nothing is trained.
extern DCharList sizeList, neuronList;

// Larger than any pattern size (at most 100,000 neurons).
inline constexpr std::int32_t kStoreEndMarker = INT32_MAX;

namespace engine {

// Appends one pattern given its ascending positions; a boundary of the work
// that stores it (a vector read, a symmetry variant).
void appendPattern(std::span<const std::int32_t> positions);

// Appends the vector of '0'/'1' characters as one pattern: the position of
// every '1', then their number. Returns that number.
std::int32_t appendVectorPattern(std::string_view vector);

// Appends the end marker after the last pattern.
void closeStore();

// Puts both cursors so that the next appends overwrite the end marker and
// continue after the last stored position. The store must be filled.
void moveToStoreEnd();

// Empties both lists.
void clearStore();

// The number of values either list may hold (DCharList::kMaxValues unless
// lowered); tests reach the store's limit with a small one.
void limitStoreGrowth(std::int32_t maxValues);

// The bytes both lists hold.
std::size_t storeBytes();

// The patterns stored so far, taken out of the store while a training reads
// its file: should the file fail its test they are put back, else they go
// with this object. The store is empty meanwhile.
class SetAsideStore {
 public:
  SetAsideStore();
  SetAsideStore(const SetAsideStore&) = delete;
  SetAsideStore& operator=(const SetAsideStore&) = delete;

  std::size_t bytes() const { return sizes_.AllocatedBytes() + positions_.AllocatedBytes(); }
  // Makes the store what it was when set aside; what was stored since goes.
  void putBack();
  // Lets the patterns set aside go now.
  void release();

 private:
  DCharList sizes_, positions_;
};

// The end of a filled store, taken before a retraining appends to it, so that
// a file that fails its test can take the store back to it.
class StoreEnd {
 public:
  StoreEnd();
  // Drops the patterns appended since, with their chunks, and puts the end
  // marker and the cursors back where they were.
  void restore() const;

 private:
  std::int32_t sizes_, positions_;
  std::int32_t sizeCursor_, positionCursor_;
};

namespace detail {

// Reads one list strictly forward, chunk by chunk.
class ForwardReader {
 public:
  explicit ForwardReader(const DCharList& list) : list_(list), remaining_(list.Size()) { loadChunk(); }

  std::int32_t remaining() const { return remaining_; }

  std::int32_t next() {
    if (offset_ == DCharList::kChunkSize) {
      ++chunk_;
      loadChunk();
    }
    --remaining_;
    return data_[offset_++];
  }

  // The next count values; they are copied into scratch only when they
  // straddle two chunks.
  std::span<const std::int32_t> take(std::int32_t count, std::vector<std::int32_t>& scratch) {
    if (offset_ == DCharList::kChunkSize && count > 0) {
      ++chunk_;
      loadChunk();
    }
    if (offset_ + count <= DCharList::kChunkSize) {
      std::span<const std::int32_t> run(data_ + offset_, static_cast<std::size_t>(count));
      offset_ += count;
      remaining_ -= count;
      return run;
    }
    scratch.resize(static_cast<std::size_t>(count));
    for (auto& value : scratch) value = next();
    return scratch;
  }

 private:
  void loadChunk() {
    data_ = remaining_ > 0 ? list_.ChunkData(chunk_) : nullptr;
    offset_ = 0;
  }

  const DCharList& list_;
  std::int32_t remaining_;
  std::int32_t chunk_ = 0;
  std::int32_t offset_ = 0;
  const std::int32_t* data_ = nullptr;
};

}  // namespace detail

// A stored pattern where the store holds it: its positions are the `size`
// values of neuronList from index `first` on.
struct StoredPattern {
  std::int32_t first;
  std::int32_t size;
};

// Calls visit(StoredPattern) for every stored pattern in store order, up to
// the end marker, reading nothing but the sizes; a boundary of the work per
// pattern. It leaves the lists' cursors alone and stops early should the
// lists ever disagree.
template <class Visit>
void forEachPatternInPlace(Visit&& visit) {
  detail::ForwardReader sizes(sizeList);
  std::int32_t first = 0;
  while (sizes.remaining() > 0) {
    const std::int32_t size = sizes.next();
    if (size == kStoreEndMarker || size < 0 || size > neuronList.Size() - first) return;
    visit(StoredPattern{first, size});
    first += size;
    progress::atBoundary();
  }
}

// Calls visit(std::span<const std::int32_t> positions) for every stored
// pattern in store order, up to the end marker. It leaves the lists' cursors
// alone and stops early should the lists ever disagree.
template <class Visit>
void forEachStoredPattern(Visit&& visit) {
  detail::ForwardReader sizes(sizeList);
  detail::ForwardReader positions(neuronList);
  std::vector<std::int32_t> scratch;
  while (sizes.remaining() > 0) {
    const std::int32_t size = sizes.next();
    if (size == kStoreEndMarker || size < 0 || size > positions.remaining()) return;
    visit(positions.take(size, scratch));
  }
}

}  // namespace engine
