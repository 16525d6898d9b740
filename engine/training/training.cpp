#include "engine/training/training.h"

#include <cstdint>

#include "engine/files/data_file_tests.h"
#include "engine/files/vector_data.h"
#include "engine/store/operation_stop.h"
#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "engine/training/training_reader.h"
#include "progress/work_progress.h"

using engine::InputFile;
using engine::VectorData;

namespace {

// A training reads its file once, testing it while the new patterns fill the
// store and the old ones wait aside for a file that fails. The new ones may
// outgrow a fifth of the old ones only when those are gone: past that the
// rest of the file is only tested and then read again, so that a training
// never holds much more than the larger of the two stores.
constexpr std::size_t kNewBesideOld = 5;

int train(int symmetryType) {
  InputFile file(engineSettings.trainingFileName);
  if (engine::trainingFileHeader(file) != 0) return 1;
  const std::uint32_t n = engineSettings.neuronCount;
  engine::SetAsideStore previous;
  VectorData data(file, n);
  const bool whole = engine::appendVectors(data, symmetryType, previous.bytes() / kNewBesideOld);
  const std::uint64_t rest = file.offset();  // what is left to store when not whole
  const bool passed = (whole ? data.result() : data.testRest()) == 0;
  if (!passed || (!whole && !file.seek(rest))) {
    previous.putBack();
    return 1;
  }
  previous.release();
  if (!whole) {
    VectorData again(file, n, VectorData::Reading::again);
    engine::appendVectors(again, symmetryType, 0);
  }
  engine::closeStore();
  engine::noteNetworkTrained();
  return 0;
}

int retrain(int symmetryType) {
  InputFile file(engineSettings.retrainingFileName);
  if (engine::retrainingFileHeader(file) != 0) return 1;
  VectorData data(file, engineSettings.neuronCount);
  if (sizeList.IsEmpty()) return data.testRest() == 0 ? 2 : 1;
  const engine::StoreEnd end;
  try {
    engine::moveToStoreEnd();
    engine::appendVectors(data, symmetryType, 0);
    if (data.result() != 0) {
      end.restore();
      return 1;
    }
    engine::closeStore();
  } catch (...) {
    end.restore();  // stopped or out of memory, as a failed retraining leaves it
    throw;
  }
  engine::noteNetworkTrained();
  return 0;
}

}  // namespace

int kv_train(int symmetryType) {
  try {
    return engine::guardOperation(1, [=] { return train(symmetryType); });
  } catch (const progress::WorkStopped&) {
    engine::clearStore();  // a training stopped anywhere leaves no network, as one stopped for memory does
    throw;
  }
}

// A retraining that fails in any way leaves the network as it was.
int kv_retrain(int symmetryType) {
  return engine::guardOperation(1, [=] { return retrain(symmetryType); }, engine::StoreOnStop::asItWas);
}

int kv_ClearNetwork() {
  engine::clearStore();
  return 0;
}
