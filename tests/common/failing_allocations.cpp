/*
 * Replaces the global operator new and delete so that every allocation passes through allocate,
 * which counts it and may throw std::bad_alloc as the atomics set by a FailingAllocations object
 * decide. The constructor resets the counts and sets the failure rule. The destructor turns
 * failures off and leaves the counts, so two objects alive at once would overwrite each other's
 * rule. release counts each non-null free for FreedAllocations.
 */
#include "failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>
#include <utility>

namespace {

constexpr std::size_t kNoSize = std::numeric_limits<std::size_t>::max();

std::atomic<std::size_t> failFrom{kNoSize};
std::atomic<long long> untilFailure{0};
std::atomic<bool> failOnward{false};
std::atomic<long long> freed{0};
std::atomic<long long> asked{0};
std::atomic<std::size_t> askedBytes{0};
// Set while a test lives; run on the test's thread only.
std::function<void()> atFailure;
thread_local bool inAtFailure = false;

bool fails(std::size_t size) {
  if (size >= failFrom.load(std::memory_order_relaxed)) return true;
  // A countdown of n fails the n-th call: with n = 3 the third call takes it to 0 and fails, and
  // later calls, finding 0, pass.
  if (untilFailure.load(std::memory_order_relaxed) <= 0 || --untilFailure != 0) return false;
  // For FromTheNth a failFrom of 0 makes the size test fail every later allocation.
  if (failOnward.load(std::memory_order_relaxed)) failFrom = 0;
  return true;
}

void* allocate(std::size_t size) {
  // Allocations made while the probe runs on this thread skip counting and failing, so the probe
  // can build its own report.
  if (!inAtFailure) {
    asked.fetch_add(1, std::memory_order_relaxed);
    askedBytes.fetch_add(size, std::memory_order_relaxed);
    if (fails(size)) {
      if (atFailure) {
        inAtFailure = true;
        atFailure();
        inAtFailure = false;
      }
      throw std::bad_alloc();
    }
  }
  // malloc(0) may return null, and operator new must return a distinct pointer even for size 0.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void release(void* p) noexcept {
  if (p != nullptr) freed.fetch_add(1, std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

long long FreedAllocations() { return freed.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // The nothrow forms turn the thrown failure into nullptr; the probe has already run by then.
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

FailingAllocations FailingAllocations::Counting() { return FailingAllocations(kNoSize, 0, false, {}); }

FailingAllocations FailingAllocations::OfAtLeast(std::size_t bytes) { return FailingAllocations(bytes, 0, false, {}); }

FailingAllocations FailingAllocations::TheNth(long long n, std::function<void()> atFailure) {
  return FailingAllocations(kNoSize, n, false, std::move(atFailure));
}

FailingAllocations FailingAllocations::FromTheNth(long long n) { return FailingAllocations(kNoSize, n, true, {}); }

FailingAllocations::FailingAllocations(std::size_t bytes, long long n, bool onward, std::function<void()> probe) {
  atFailure = std::move(probe);
  asked = 0;
  askedBytes = 0;
  untilFailure = n;
  failOnward = onward;
  failFrom = bytes;
}

FailingAllocations::~FailingAllocations() {
  failFrom = kNoSize;
  untilFailure = 0;
  failOnward = false;
  atFailure = nullptr;
}

long long FailingAllocations::allocations() const { return asked.load(std::memory_order_relaxed); }

std::size_t FailingAllocations::bytes() const { return askedBytes.load(std::memory_order_relaxed); }
