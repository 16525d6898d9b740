#pragma once

#include <cstdint>

#include "engine/store/pattern_store.h"

// The store walk of the reference recogniser, through the lists' cursors:
// Rewind both lists, then per pattern Get its size and Next, read its
// positions with Get and Next, and Skip what was not read, up to the end
// marker.
namespace reference {

// One stored pattern met by the walk.
class StoredPattern {
 public:
  explicit StoredPattern(std::int32_t size) : size_(size) {}

  std::int32_t size() const { return size_; }
  bool more() const { return read_ < size_; }
  // The next position, ascending.
  std::int32_t next() {
    const std::int32_t position = neuronList.Get();
    neuronList.Next();
    ++read_;
    return position;
  }
  std::int32_t unread() const { return size_ - read_; }

 private:
  std::int32_t size_;
  std::int32_t read_ = 0;
};

// Calls visit(StoredPattern&) for every stored pattern of at most maxSize
// ones; larger ones are passed over unread. visit may stop reading early.
template <class Visit>
void walkStore(std::int64_t maxSize, Visit&& visit) {
  sizeList.Rewind();
  neuronList.Rewind();
  for (;;) {
    const std::int32_t size = sizeList.Get();
    if (size == kStoreEndMarker) return;
    sizeList.Next();
    if (size > maxSize) {
      neuronList.Skip(size);
      continue;
    }
    StoredPattern pattern(size);
    visit(pattern);
    neuronList.Skip(pattern.unread());
  }
}

}  // namespace reference
