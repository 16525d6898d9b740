/*
 * Replaces the global operator new and delete so that a test can count allocations and make the
 * nth one throw std::bad_alloc. A FailingAllocation sets shared file-level state when it is built
 * and stops counting when it is destroyed, so at most one may live at a time.
 */
#include "failing_allocation.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace {

// The one object living, if any; tests run on one thread.
bool counting = false;
// At 0 no allocation fails, because the count is already 1 at the first check.
long long failAt = 0;
long long asked = 0;
std::size_t askedBytes = 0;
std::function<void()> atFailure;
// Set while the probe runs, so the probe's own allocations are neither counted nor failed.
bool inAtFailure = false;

void* allocate(std::size_t size) {
  if (counting && !inAtFailure) {
    askedBytes += size;
    if (++asked == failAt) {
      if (atFailure) {
        inAtFailure = true;
        atFailure();
        inAtFailure = false;
      }
      throw std::bad_alloc();
    }
  }
  // Asking malloc for at least 1 byte keeps a zero-size new from returning null.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// Every delete frees with std::free, to match the malloc in allocate.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

FailingAllocation::FailingAllocation(long long n, std::function<void()> probe) {
  atFailure = std::move(probe);
  failAt = n;
  asked = 0;
  askedBytes = 0;
  counting = true;
}

FailingAllocation::~FailingAllocation() {
  counting = false;
  atFailure = nullptr;
}

long long FailingAllocation::allocations() const { return asked; }
std::size_t FailingAllocation::bytes() const { return askedBytes; }
