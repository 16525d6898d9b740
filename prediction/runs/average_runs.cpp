#include "prediction/runs/average_runs.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/whole_file.h"
#include "prediction/reports/results_file.h"
#include "prediction/runs/average_steps.h"
#include "prediction/runs/no_prediction_notice.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/runs/prediction_steps.h"
#include "prediction/settings.h"
#include "services/shell_services.h"

namespace {

// The outcome of a pass (see PredictionOutcome); the first pass trains the
// engine, later passes recognise with it.
int PassOutcome(int mode, int pass, ReportForm form) { return PredictionOutcome(mode, form, pass, pass == 0); }

// 1 when the pass reached and finished its report, with candidates or none.
int Finished(int outcome) { return outcome == 0 || outcome == noPredictionMessage ? 1 : 0; }

// Clears the history rows of a file's passes when it goes, also when the
// run is stopped on its way.
struct HistoryClearing {
  int steps;
  ~HistoryClearing() { ClearHistory(steps); }
};

struct Runner {
  bool growth;

  // The passes of one file, whose first pass's outcome goes to the notice;
  // false when a step could not write.
  bool runFile(int mode, int steps, bool listed, NoPredictionNotice& notice) const {
    const HistoryClearing clearing{steps};
    int stepResult = 1;
    // In a File Input run each pass's report and each step's table rewrite
    // the results file; once the run has begun to, a run that goes without
    // finishing leaves no results file (a Directory Input run's list output
    // goes as a whole with its run).
    const std::string results = predictionSettings.resultsFilePath();
    const std::uint64_t rewrites = ResultsFileRewrites();
    try {
      for (int pass = 0, passOk = 1; pass < steps && passOk && stepResult == 1; ++pass) {
        const int outcome = PassOutcome(mode, pass, listed ? ReportForm::pass : ReportForm::file);
        if (pass == 0) notice.add(outcome);
        passOk = Finished(outcome);
        const int final = pass == steps - 1 || !passOk;
        if (listed) {
          stepResult =
              growth ? AverageStepExponentialList(mode, pass, final) : AverageStepLinearList(mode, pass, final);
        } else {
          stepResult = growth ? AverageStepExponential(mode, pass) : AverageStepLinear(mode, pass);
        }
      }
    } catch (...) {
      if (ResultsFileRewrites() != rewrites) removeUnfinishedFile(results);
      throw;
    }
    return stepResult != stepCannotWrite;
  }

  void run(int mode, int steps, InputChoice choice) const {
    predictionSettings.lastRunCode = steps * 100 + mode;
    bool written = true;
    NoPredictionNotice notice;
    if (choice == InputChoice::file) {
      written = runFile(mode, steps, false, notice);
    } else if (choice == InputChoice::directory) {
      ListOutputRun list;
      written = list.opened();
      if (written) ForEachListedFile([&] { return written = runFile(mode, steps, true, notice); });
      written = list.close() && written;
    } else {
      return;
    }
    if (written) notice.show();
    MessageCode = written ? 553 : 46;
    if (written) {
      OpenInEditor();
    } else {
      InformationBox();
    }
  }
};

}  // namespace

int AveragePass(int mode, int pass) { return Finished(PassOutcome(mode, pass, ReportForm::file)); }
int AveragePassListed(int mode, int pass) { return Finished(PassOutcome(mode, pass, ReportForm::pass)); }

void RunAverageLinear(int mode, int steps, InputChoice choice) { Runner{false}.run(mode, steps, choice); }
void RunAverageExponential(int mode, int steps, InputChoice choice) { Runner{true}.run(mode, steps, choice); }

void RunAverage(int mode, int steps, InputChoice choice) {
  const auto runMode = RunModeOf(mode);
  Runner{runMode && runMode->growth}.run(mode, steps, choice);
}
