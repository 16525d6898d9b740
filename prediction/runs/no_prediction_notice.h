#pragma once

// A run over listed input files, or of several passes, shows its results
// file whatever its files gave. When none of them made a prediction it
// first says why, in the box that a single-step run of its first file would
// show: the failing step's message, or the advice of a report without
// candidates. A recognition question that ended the first file was answered
// already; a run without any file shows that the input needs testing (555).
class NoPredictionNotice {
 public:
  // The outcome of one file (see PredictionOutcome): 0 when it predicted.
  void add(int outcome);
  // The information box, when no file made a prediction.
  void show() const;

 private:
  int files_ = 0;
  bool predicted_ = false;
  int first_ = 0;
};
