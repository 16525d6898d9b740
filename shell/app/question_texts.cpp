/*
 * Composes the texts of confirmation questions from a dialog's record, one value per line. The
 * shifter and counter questions share the same three count lines.
 */
#include "shell/app/question_texts.h"

namespace {

// Used by both the shifter and the counter question.
std::string CountLines(const TMainDialog1Xfer& record) {
  return "Number of training vector: " + record.TrainingCount + "\nNumber of retraining vector:" +
         record.RetrainingCount + "\nNumber of patterns to be recognized:" + record.RecognitionCount + "\n";
}

}  // namespace

std::string DataFilesQuestion(const TMainDialogXfer& r) {
  return r.TrainingFile + " \n" + r.RetrainingFile + " \n" + r.RecognitionFile + " \n" + r.OutputFile + "\n" +
         r.DistributionFile + "\n";
}

std::string BreakerQuestion(const TMainDialogBreakerXfer& r) {
  return "Line Breaker: \n Line 2 starts at: " + r.Line2Start + "\nLine 3 starts at: " + r.Line3Start +
         "\nLine 4 Starts at: " + r.Line4Start + "\nLine 5 Starts at: " + r.Line5Start + "\n";
}

std::string ShifterQuestion(const TMainDialog1Xfer& r) { return r.N + "- bit shifter: \n " + CountLines(r); }

std::string CounterQuestion(const TMainDialogCounterXfer& r) {
  // With N "8" the question starts "8- bit Counter:  8 + 40 Neurons." and is followed by the three
  // count lines.
  return r.N + "- bit Counter:  " + r.N + " + 40 Neurons.\n" + CountLines(r);
}
