#include "engine/store/operation_stop.h"

#include "engine/store/pattern_store.h"

namespace engine {
namespace {
StopReason pendingStop = StopReason::none;
// Whether a training filled the store after the last stop; whether the store
// is empty tells the rest.
bool trainedSinceStop = false;
}  // namespace

namespace detail {

bool operationRunning = false;

void endStoppedOperation(StopReason reason, StoreOnStop store) {
  if (store == StoreOnStop::emptied) clearStore();
  pendingStop = reason;
  trainedSinceStop = false;
}

}  // namespace detail

void stopOperation(StopReason reason) { throw detail::OperationStopped{reason}; }

void noteStop(StopReason reason) {
  pendingStop = reason;
  trainedSinceStop = false;
}

void noteNetworkTrained() { trainedSinceStop = true; }

}  // namespace engine

engine::StopReason kv_TakeStopReason() {
  const engine::StopReason reason = engine::pendingStop;
  engine::pendingStop = engine::StopReason::none;
  return reason;
}

engine::StopReason kv_PendingStopReason() { return engine::pendingStop; }

engine::NetworkSinceStop kv_NetworkSinceStop() {
  if (sizeList.IsEmpty()) return engine::NetworkSinceStop::cleared;
  return engine::trainedSinceStop ? engine::NetworkSinceStop::trainedAgain : engine::NetworkSinceStop::asItWas;
}
