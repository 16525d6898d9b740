#include "stroke_set.h"

#include <gtest/gtest.h>

#include "engine/files/data_file_tests.h"
#include "examples/stroke_sets.h"
#include "platform/windows/mdi_frame.h"
#include "running_app.h"

namespace {
constexpr int kStrokes1023 = 423;
constexpr int kTrain = 342;
// The chance that none of the draws gives a vector is about 1 in 170 each time.
constexpr int kMostDraws = 20;
}  // namespace

void GenerateAndTrainTheStrokeSet(RunningApp& running) {
  running.frame().sendCommand(kStrokes1023);
  // The training tests its file, which gives the recognition file its number of neurons.
  running.frame().sendCommand(kTrain);
  for (int draw = 1; kv_TestRecognitionFile() != 0 && draw < kMostDraws; ++draw) {
    ASSERT_EQ(GenerateStroke1023Rec(), 0);
  }
  ASSERT_EQ(kv_TestRecognitionFile(), 0) << "the recognition file has a vector";
}
