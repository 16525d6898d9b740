/*
 * Runs one prediction as a chain of steps, each turning its result into a message code. RunModeOf
 * picks the encoder and the report, EncodeAndTrain and Recognise drive the engine, and ReportStep
 * writes the report. The first nonzero message stops the chain. PredictionOutcome then reads
 * lastReportPredicted, which the report leaves in the settings, to tell a finished run without a
 * candidate from one that predicted.
 */
#include "prediction/runs/prediction_steps.h"

#include "engine/files/output_file.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "prediction/runs/floating_point.h"
#include "prediction/settings.h"
#include "services/shell_services.h"

namespace {

// The message of an encoder's or a report's result; 0 goes on.
int StepMessage(int result) {
  // Results 0 and 4, and any other unlisted value, map to 0, so the chain continues.
  switch (result) {
    case 1: return 555;
    case 2: return 556;
    case 3: return 46;
    case 5: return 558;
    default: return 0;
  }
}

}  // namespace

int EncodeAndTrain(const RunMode& mode) {
  if (int message = StepMessage(mode.encode(mode.encoding)); message != 0) return message;
  // Only a training result of 1 counts as a failure.
  return kv_train(engineSettings.symmetryType) == 1 ? 33 : 0;
}

int Recognise() {
  int question = 0;
  kv_CloseOutputFile();
  switch (kv_RecognizeUserAll(0)) {
    case 1: return 39;
    case 2: question = 344; break;
    case 3: question = 345; break;
    case 4: question = 487; break;
    default: return 0;
  }
  MessageCode = question;
  QuestionBox();
  return questionAsked;
}

int ReportStep(const RunMode& mode, ReportForm form, int pass) {
  return StepMessage(RunReport(mode, form, pass));
}

int PredictionChain(int code, ReportForm form, int pass, bool train) {
  MaskFloatingPointExceptions();
  const auto mode = RunModeOf(code);
  if (!mode) return 555;
  int message = train ? EncodeAndTrain(*mode) : 0;
  if (message == 0) message = Recognise();
  if (message == 0) message = ReportStep(*mode, form, pass);
  return message;
}

int PredictionOutcome(int code, ReportForm form, int pass, bool train) {
  const int message = PredictionChain(code, form, pass, train);
  return message == 0 && !predictionSettings.lastReportPredicted ? noPredictionMessage : message;
}
