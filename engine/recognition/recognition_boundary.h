#pragma once

#include "engine/files/output_file.h"
#include "progress/work_progress.h"

namespace engine {

// Thrown when a recognition run's output file can no longer be written (a
// full disk); the run ends at once instead of computing on.
struct OutputNotWritten {};

// A boundary inside a recognition run: a batch of candidates, a step of a
// search. The window may run here and the user stop the run.
inline void atCandidateBoundary() {
  progress::atBoundary();
  if (!outputFile.usable()) throw OutputNotWritten{};
}

}  // namespace engine
