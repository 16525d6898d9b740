#pragma once

#include <cstdint>

#include "engine/store/pattern_store.h"
#include "stopping_watcher.h"

// A watcher installed while it lives that stops the work at the first
// reading of the clock after the store has grown: a retraining then stops
// once it has appended, wherever its reading took it.
class StopOnceTheStoreGrows : public StoppingWhen {
 public:
  StopOnceTheStoreGrows() : StoppingWhen([sizes = sizeList.Size()] { return sizeList.Size() > sizes; }) {}
};
