#pragma once

#include <cstddef>
#include <functional>

// Fails one allocation as it fails when memory runs out, and counts them:
// while an object lives, operator new throws std::bad_alloc at the n-th
// allocation asked for since it began (n from 1; 0 fails none), after
// calling `atFailure`, which sees the work as the failure finds it.
// Allocations made inside atFailure are neither counted nor failed.
class FailingAllocation {
 public:
  explicit FailingAllocation(long long n, std::function<void()> atFailure = {});
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // The allocations asked for since it began, the failed one included, and
  // their bytes.
  long long allocations() const;
  std::size_t bytes() const;
};
