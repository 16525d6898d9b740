/*
 * Collects the outcome of each file: the first outcome is kept, and any 0 marks a prediction.
 * show() boxes the first outcome only when no file predicted.
 */
#include "prediction/runs/no_prediction_notice.h"

#include "prediction/runs/prediction_steps.h"
#include "services/shell_services.h"

void NoPredictionNotice::add(int outcome) {
  if (files_++ == 0) first_ = outcome;
  predicted_ = predicted_ || outcome == 0;
}

void NoPredictionNotice::show() const {
  if (predicted_) return;
  const int message = files_ == 0 ? 555 : first_;
  if (message == questionAsked) return;
  MessageCode = message;
  InformationBox();
}
