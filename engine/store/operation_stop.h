#pragma once

#include <new>
#include <stdexcept>

#include "progress/work_progress.h"

// An engine operation that cannot go on (the pattern store cannot grow, an
// allocation fails, or a check of the engine's own arithmetic fails) is
// stopped, not the program: the documents of the window may hold unsaved
// text. The stop unwinds the operation to its entry point, which empties the
// store as kv_ClearNetwork does (a half-built store is no network), records
// the reason and returns its failure result. Nothing is thrown out of an
// entry point but the stop the user asked for (progress::WorkStopped), which
// passes on to the command that ran the operation; the store is then as the
// operation itself leaves it.
namespace engine {

// outputNotWritten: the output file could not be written (a full disk); the
// operation ended early without unwinding and the store stays.
enum class StopReason { none, outOfMemory, brokenInvariant, outputNotWritten };

// Stops the running operation; only inside guardOperation.
[[noreturn]] void stopOperation(StopReason reason);

namespace detail {

struct OperationStopped {
  StopReason reason;
};

// Whether a guarded operation is running (an inner one leaves the stop to it).
extern bool operationRunning;

// Ends a stopped operation: the store emptied, the reason recorded.
void endStoppedOperation(StopReason reason);

}  // namespace detail

// Records the reason of an operation that ended early by its own result,
// without unwinding: the store stays.
void noteStop(StopReason reason);

// Runs operation() (which returns an int result) as an engine entry point:
// its result, or stoppedResult when it was stopped. An operation guarded
// inside another passes its stop on to the outer one.
template <class Operation>
int guardOperation(int stoppedResult, Operation&& operation) {
  if (detail::operationRunning) return operation();
  struct Running {
    Running() { detail::operationRunning = true; }
    ~Running() { detail::operationRunning = false; }
  };
  StopReason reason;
  try {
    const Running running;
    return operation();
  } catch (const progress::WorkStopped&) {
    throw;
  } catch (const detail::OperationStopped& stop) {
    reason = stop.reason;
  } catch (const std::bad_alloc&) {
    reason = StopReason::outOfMemory;
  } catch (const std::length_error&) {
    reason = StopReason::outOfMemory;  // a container asked for more than it can hold
  } catch (...) {
    reason = StopReason::brokenInvariant;
  }
  detail::endStoppedOperation(reason);
  return stoppedResult;
}

}  // namespace engine

// The reason the last stopped engine operation was stopped for, none when no
// operation was stopped since the reason was last taken; taking it clears it.
engine::StopReason kv_TakeStopReason();
// The same without clearing it.
engine::StopReason kv_PendingStopReason();
