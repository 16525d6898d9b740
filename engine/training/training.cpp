#include "engine/training/training.h"

#include <cstdint>

#include "engine/files/data_file_tests.h"
#include "engine/store/operation_stop.h"
#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "engine/training/training_reader.h"
#include "progress/work_progress.h"

using engine::InputFile;
using engine::reachesCount;
using engine::storeVectors;

namespace {

int train(int symmetryType) {
  if (kv_TestTrainingFile() != 0) return 1;
  InputFile file(engineSettings.trainingFileName);
  if (!reachesCount(file)) return 1;
  const auto count = engine::readNeuronCount(file);
  if (!count || !engine::isTrainingNeuronCount(*count)) return 1;
  engineSettings.neuronCount = *count;
  engine::clearStore();
  storeVectors(file, engineSettings.neuronCount, symmetryType);
  return 0;
}

int retrain(int symmetryType) {
  if (kv_TestRetrainingFile() != 0) return 1;
  if (sizeList.IsEmpty()) return 2;
  InputFile file(engineSettings.retrainingFileName);
  if (!reachesCount(file)) return 1;
  const auto count = file.readWholeNumber();
  if (!count || *count != engineSettings.neuronCount) return 3;
  const engine::StoreExtent before = engine::storeExtent();
  engine::moveToStoreEnd();
  try {
    storeVectors(file, engineSettings.neuronCount, symmetryType);
  } catch (const progress::WorkStopped&) {
    engine::restoreStore(before);  // as a failed retraining leaves it
    throw;
  }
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

// A stopped retraining leaves nothing trained.
int kv_retrain(int symmetryType) {
  return engine::guardOperation(2, [=] { return retrain(symmetryType); });
}

int kv_ClearNetwork() {
  engine::clearStore();
  return 0;
}
