#pragma once

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Heap accounting of a benchmark program: replaces the global operator new and delete to count the bytes
// held and their highest level. Include it in one source file of the program only (the replacements must
// be defined once).
namespace heap_accounting {

inline std::atomic<std::size_t> held{0};
inline std::atomic<std::size_t> highest{0};

// Bytes held now.
inline std::size_t inUse() { return held.load(); }
// The highest level since the last resetPeak().
inline std::size_t peak() { return highest.load(); }
inline void resetPeak() { highest = held.load(); }

inline void* allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  const std::size_t now = held += malloc_usable_size(p);
  std::size_t top = highest.load();
  while (now > top && !highest.compare_exchange_weak(top, now)) {
  }
  return p;
}

inline void release(void* p) noexcept {
  if (!p) return;
  held -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace heap_accounting

void* operator new(std::size_t size) { return heap_accounting::allocate(size); }
void* operator new[](std::size_t size) { return heap_accounting::allocate(size); }
void operator delete(void* p) noexcept { heap_accounting::release(p); }
void operator delete[](void* p) noexcept { heap_accounting::release(p); }
void operator delete(void* p, std::size_t) noexcept { heap_accounting::release(p); }
void operator delete[](void* p, std::size_t) noexcept { heap_accounting::release(p); }
