#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// An append-only list of signed 32-bit values kept in chunks of 15,000 values.
// A chunk is allocated when an index inside it is first written and is never
// moved afterwards, so the list grows without copying what it holds.
//
// The list has one read cursor. Get/Next/Skip/Back/Rewind move or read at the
// cursor only; Append writes at the index after the cursor. After the cursor
// has been moved back, Append therefore overwrites, which is how the pattern
// store puts new patterns over its end marker.
class DCharList {
 public:
  static constexpr std::int32_t kChunkSize = 15000;
  // The index stays a signed 32-bit value that never wraps: an Append that
  // would make the list hold 2^31 - 1 values stops the engine operation as a
  // chunk that cannot be allocated does (see operation_stop.h).
  static constexpr std::int32_t kMaxValues = INT32_MAX - 1;

  // maxValues lowers the limit above; tests use it to reach the limit.
  explicit DCharList(std::int32_t maxValues = kMaxValues) : maxValues_(maxValues) {}
  void SetMaxValues(std::int32_t maxValues) { maxValues_ = maxValues; }
  DCharList(const DCharList&) = delete;
  DCharList& operator=(const DCharList&) = delete;

  // Writes value at the index after the cursor and moves the cursor there.
  void Append(std::int32_t value) {
    *writableSlot(cursor_ + 1) = value;
    advanceTo(cursor_ + 1);
    ++changes_;
  }

  // Appends the values in order, as one Append each would.
  void Append(std::span<const std::int32_t> values);

  // The value at the cursor; the cursor must stand on a written index.
  std::int32_t Get() const { return chunks_[cursor_ / kChunkSize][cursor_ % kChunkSize]; }
  void Next() { ++cursor_; }
  void Skip(std::int32_t n) { cursor_ += n; }
  void Back(std::int32_t n) { cursor_ -= n; }
  void Rewind() { cursor_ = 0; }
  // Releases every chunk; the list is then as new.
  void Clear();
  // Drops the values from index size on (releasing the chunks that held only
  // them) and puts the cursor on the last value kept, so that the list is as
  // it was when it held size values.
  void Truncate(std::int32_t size);
  // Exchanges the values and cursors of two lists; each keeps its limit and
  // its count of changes, which both grow.
  void Swap(DCharList& other) noexcept;
  bool IsEmpty() const { return size_ == 0; }

  // Grows with every change of the values (an Append, Clear, Truncate or
  // Swap) and never repeats over the list's life, so that what is derived
  // from the values can tell whether it still holds.
  std::uint64_t Changes() const { return changes_; }

  // Chunk-level access for fast forward walks.
  std::int32_t Cursor() const { return cursor_; }
  // One past the highest index written.
  std::int32_t Size() const { return size_; }
  // The values of chunk c (kChunkSize of them); c must hold a written index.
  const std::int32_t* ChunkData(std::int32_t c) const { return chunks_[c].get(); }
  std::size_t AllocatedChunks() const { return allocatedChunks_; }
  // Bytes held for the values and the chunk table.
  std::size_t AllocatedBytes() const;

 private:
  // Where the value of index goes, its chunk allocated if need be.
  std::int32_t* writableSlot(std::int32_t index) {
    if (index >= maxValues_) growthFailed();
    const std::int32_t chunk = index / kChunkSize;
    if (static_cast<std::size_t>(chunk) >= chunks_.size() || !chunks_[chunk]) allocateChunk(chunk);
    return chunks_[chunk].get() + index % kChunkSize;
  }
  void advanceTo(std::int32_t index) {
    cursor_ = index;
    if (index >= size_) size_ = index + 1;
  }
  void allocateChunk(std::int32_t chunk);
  [[noreturn]] static void growthFailed();

  std::vector<std::unique_ptr<std::int32_t[]>> chunks_;
  std::int32_t cursor_ = -1;
  std::int32_t size_ = 0;
  std::size_t allocatedChunks_ = 0;
  std::int32_t maxValues_;
  std::uint64_t changes_ = 0;
};
