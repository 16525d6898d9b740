#pragma once

#include <functional>
#include <string>

#include "engine/files/line_breaker.h"
#include "engine/recognition/section_patterns.h"
#include "engine/store/store_index.h"
#include "engine/recognition/weights.h"

namespace engine {

// Engine result codes of the recognition runs.
enum RecognitionResult {
  kRecognitionDone = 0,
  kRecognitionFileNotValid = 1,
  kNothingTrained = 2,
  kOutputFileNotUsable = 3,
  kDistributionFileNotValid = 4,
};

// One recognition vector as a mode sees it.
struct RecognitionVector {
  const std::string& vector;  // as read, x's included
  Section section;
  PrintedVector& printed;    // for the result lines; the echo is already written
  const WeightRow& weights;  // for the current neuron count
  const StoreIndex& store;
};

// The steps in which the drivers differ.
struct RunSteps {
  bool testsDistribution = false;  // the user-defined-output modes
  bool testsRecognition = true;    // every driver but the Run command's
  bool opensOutputFile = false;    // kv_RecognizeUserAll owns the stream for its run
  bool echoes = true;              // every driver but image retrieval
};

// The frame every driver shares: the file tests, opening the recognition file
// (and the output file when the run owns it), the nothing-trained check, the
// run separator, then modeWork for every vector in the file, and closing.
// Every stream it opens is closed on every path out. A write error on the
// output file ends the run at the next boundary with kOutputFileNotUsable
// and the stop reason outputNotWritten; what was written stays. A run that
// is stopped (operation_stop.h) gives kNothingTrained: the store is empty.
// A run the user stops (progress::WorkStopped) leaves the store as it is and
// the output file with the lines written so far.
int runRecognition(const RunSteps& steps, const std::function<void(const RecognitionVector&)>& modeWork);

}  // namespace engine
