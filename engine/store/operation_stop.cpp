#include "engine/store/operation_stop.h"

#include "engine/store/pattern_store.h"

namespace engine {
namespace {
StopReason pendingStop = StopReason::none;
NetworkSinceStop networkSinceStop = NetworkSinceStop::asItWas;
}  // namespace

namespace detail {

bool operationRunning = false;

void endStoppedOperation(StopReason reason, StoreOnStop store) {
  if (store == StoreOnStop::emptied) clearStore();
  pendingStop = reason;
  networkSinceStop = store == StoreOnStop::emptied ? NetworkSinceStop::cleared : NetworkSinceStop::asItWas;
}

}  // namespace detail

void stopOperation(StopReason reason) { throw detail::OperationStopped{reason}; }

void noteStop(StopReason reason) {
  pendingStop = reason;
  networkSinceStop = NetworkSinceStop::asItWas;
}

void noteNetworkTrained() { networkSinceStop = NetworkSinceStop::trainedAgain; }

}  // namespace engine

engine::StopReason kv_TakeStopReason() {
  const engine::StopReason reason = engine::pendingStop;
  engine::pendingStop = engine::StopReason::none;
  return reason;
}

engine::StopReason kv_PendingStopReason() { return engine::pendingStop; }

engine::NetworkSinceStop kv_NetworkSinceStop() {
  return sizeList.IsEmpty() ? engine::NetworkSinceStop::cleared : engine::networkSinceStop;
}
