#include "engine/recognition/recognition_frame.h"

#include "engine/files/data_file_tests.h"
#include "engine/files/output_file.h"
#include "engine/recognition/recognition_boundary.h"
#include "engine/store/operation_stop.h"
#include "engine/store/pattern_store.h"
#include "engine/recognition/recognition_input.h"
#include "engine/recognition/result_lines.h"
#include "engine/settings.h"

namespace engine {

namespace {

// The neuron counts a recognition file can be read with.
bool neuronCountReadable(std::uint32_t n) { return n >= 2 && n <= 100000; }

// Ends a run: the owned stream is closed, any other written out. Output
// that could not be written stops the run with its reason, so that the user
// learns the file is not whole.
int finishOutput(bool ownsOutputFile, int result) {
  const bool written = ownsOutputFile ? outputFile.close() : outputFile.flush();
  if (written && result == kRecognitionDone) return result;
  noteStop(StopReason::outputNotWritten);
  return kOutputFileNotUsable;
}

int recognize(const RunSteps& steps, const std::function<void(const RecognitionVector&)>& modeWork) {
  if (steps.testsDistribution && kv_TestDistributionFile() != 0) return kDistributionFileNotValid;
  if (steps.testsRecognition && kv_TestRecognitionFile() != 0) return kRecognitionFileNotValid;
  const std::uint32_t n = engineSettings.neuronCount;
  if (!neuronCountReadable(n)) return kRecognitionFileNotValid;

  RecognitionInput input(n);
  if (!input.isOpen()) return kRecognitionFileNotValid;
  if (steps.opensOutputFile && !outputFile.open(engineSettings.outputFileName)) return kRecognitionFileNotValid;
  // A run that owns the stream closes it on every way out, a stopped run's
  // too; any other run writes out the lines it got to.
  const struct OwnedStream {
    bool owned;
    ~OwnedStream() {
      if (owned && outputFile.isOpen()) {
        outputFile.close();
      } else {
        outputFile.flush();
      }
    }
  } ownedStream{steps.opensOutputFile};
  if (sizeList.IsEmpty()) return kNothingTrained;
  writeRunSeparator();
  if (!outputFile.usable()) return kOutputFileNotUsable;

  const LineBreaker breaker;
  const WeightRow weights(n);
  const StoreIndex& store = currentStoreIndex(n);
  input.SkipComment();
  std::string vector;
  Section section;
  try {
    while (input.ReadRecognitionVector(vector, section)) {
      PrintedVector printed(vector, breaker);
      if (steps.echoes) EchoRecognitionVector(printed.echoText());
      modeWork({vector, section, printed, weights, store});
      progress::atSlowBoundary();
      if (!outputFile.usable()) break;
    }
  } catch (const OutputNotWritten&) {
  }
  return finishOutput(steps.opensOutputFile, outputFile.usable() ? kRecognitionDone : kOutputFileNotUsable);
}

}  // namespace

// A stopped run leaves nothing trained.
int runRecognition(const RunSteps& steps, const std::function<void(const RecognitionVector&)>& modeWork) {
  return guardOperation(kNothingTrained, [&] { return recognize(steps, modeWork); });
}

}  // namespace engine
