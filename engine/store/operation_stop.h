#pragma once

#include <new>
#include <stdexcept>

#include "progress/work_progress.h"

// An engine operation that cannot go on (the pattern store cannot grow, an
// allocation fails, or a check of the engine's own arithmetic fails) is
// stopped, not the program: the documents of the window may hold unsaved
// text. The stop unwinds the operation to its entry point, which empties the
// store as kv_ClearNetwork does (a half-built store is no network) unless
// the operation puts the store back itself, records the reason and returns
// its failure result. Nothing is thrown out of an entry point but the stop
// the user asked for (progress::WorkStopped), which passes on to the command
// that ran the operation; the store is then as the operation itself leaves
// it.
namespace engine {

// outputNotWritten: the output file could not be written (a full disk); the
// operation ended early without unwinding and the store stays.
enum class StopReason { none, outOfMemory, brokenInvariant, outputNotWritten };

// What a stopped operation leaves of the store: emptied, or as it was before
// the operation (which the operation puts back itself on every way out).
enum class StoreOnStop { emptied, asItWas };

// The network since the last stop, as it is now: cleared (the store is
// empty), as it was before the stopped operation, or trained again since.
enum class NetworkSinceStop { cleared, asItWas, trainedAgain };

// Stops the running operation; only inside guardOperation.
[[noreturn]] void stopOperation(StopReason reason);

namespace detail {

struct OperationStopped {
  StopReason reason;
};

// Whether a guarded operation is running (an inner one leaves the stop to it).
extern bool operationRunning;

// Ends a stopped operation: the store emptied unless kept, the reason recorded.
void endStoppedOperation(StopReason reason, StoreOnStop store);

}  // namespace detail

// Records the reason of an operation that ended early by its own result,
// without unwinding: the store stays.
void noteStop(StopReason reason);

// Records that a training or retraining filled the store after the last stop.
void noteNetworkTrained();

// Runs operation() (which returns an int result) as an engine entry point:
// its result, or stoppedResult when it was stopped, the store then as `store`
// tells. An operation guarded inside another passes its stop on to the outer
// one.
template <class Operation>
int guardOperation(int stoppedResult, Operation&& operation, StoreOnStop store = StoreOnStop::emptied) {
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
  detail::endStoppedOperation(reason, store);
  return stoppedResult;
}

}  // namespace engine

// The reason the last stopped engine operation was stopped for, none when no
// operation was stopped since the reason was last taken; taking it clears it.
engine::StopReason kv_TakeStopReason();
// The same without clearing it.
engine::StopReason kv_PendingStopReason();
// What the network is since that stop, told by the store as it is now.
engine::NetworkSinceStop kv_NetworkSinceStop();
