#pragma once

#include <chrono>
#include <cstdint>

#include "engine/store/pattern_store.h"
#include "progress/work_progress.h"

// A watcher installed while it lives that stops the work at the first
// reading of the clock after the store has grown: a retraining then stops
// once it has appended, wherever its reading took it.
class StopOnceTheStoreGrows : public progress::WorkWatcher {
 public:
  StopOnceTheStoreGrows() : previous_(progress::InstallWorkWatcher(this, std::chrono::milliseconds(0))) {}
  ~StopOnceTheStoreGrows() override { progress::InstallWorkWatcher(previous_); }
  StopOnceTheStoreGrows(const StopOnceTheStoreGrows&) = delete;
  StopOnceTheStoreGrows& operator=(const StopOnceTheStoreGrows&) = delete;

  bool Watch() override { return sizeList.Size() > sizes_; }

 private:
  std::int32_t sizes_ = sizeList.Size();
  progress::WorkWatcher* previous_;
};
