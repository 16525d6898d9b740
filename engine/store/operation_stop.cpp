#include "engine/store/operation_stop.h"

#include "engine/store/pattern_store.h"

namespace engine {
namespace {
StopReason pendingStop = StopReason::none;
}  // namespace

namespace detail {

bool operationRunning = false;

void endStoppedOperation(StopReason reason) {
  clearStore();
  pendingStop = reason;
}

}  // namespace detail

void stopOperation(StopReason reason) { throw detail::OperationStopped{reason}; }

void noteStop(StopReason reason) { pendingStop = reason; }

}  // namespace engine

engine::StopReason kv_TakeStopReason() {
  const engine::StopReason reason = engine::pendingStop;
  engine::pendingStop = engine::StopReason::none;
  return reason;
}

engine::StopReason kv_PendingStopReason() { return engine::pendingStop; }
