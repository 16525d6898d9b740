#pragma once

#include <cstddef>
#include <functional>

// The allocations of operator new freed since the program started, so that a
// test sees how much an operation frees between two of its breaks.
long long FreedAllocations();

// Makes allocations fail as they do when memory runs out: while an object
// lives, operator new throws std::bad_alloc for the allocation it picks, and
// counts the allocations asked for since it began. Allocations of the
// toolkit's own data (malloc) are not touched. A program that links this
// library has its operator new replaced.
class FailingAllocations {
 public:
  // Fails none: only counts.
  static FailingAllocations Counting();
  // Every allocation of at least `bytes`: a huge text or table.
  static FailingAllocations OfAtLeast(std::size_t bytes);
  // Only the n-th allocation from now (n from 1): a failure at one point of
  // an operation. atFailure runs just before it fails, seeing the work as
  // the failure finds it; what it allocates is neither counted nor failed.
  static FailingAllocations TheNth(long long n, std::function<void()> atFailure = {});
  // The n-th allocation from now and every one after it: memory that ran out
  // stays out, also for what the operation does to recover.
  static FailingAllocations FromTheNth(long long n);

  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
  FailingAllocations(FailingAllocations&&) = delete;

  // The allocations asked for since it began, a failed one included, and
  // their bytes.
  long long allocations() const;
  std::size_t bytes() const;

 private:
  FailingAllocations(std::size_t bytes, long long n, bool onward, std::function<void()> atFailure);
};
