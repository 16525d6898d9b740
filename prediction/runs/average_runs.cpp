#include "prediction/runs/average_runs.h"

#include <cstddef>

#include "prediction/runs/average_steps.h"
#include "prediction/runs/prediction_drivers.h"
#include "prediction/runs/prediction_steps.h"
#include "prediction/settings.h"
#include "services/shell_services.h"

namespace {

// The first pass trains the engine; later passes recognise with it.
int Pass(int mode, int pass, ReportForm form) {
  return PredictionChain(mode, form, pass, pass == 0) == 0 ? 1 : 0;
}

// Clears the history rows of a file's passes when it goes, also when the
// run is stopped on its way.
struct HistoryClearing {
  int steps;
  ~HistoryClearing() { ClearHistory(steps); }
};

struct Runner {
  bool growth;

  // The passes of one file; false when a step could not write.
  bool runFile(int mode, int steps, bool listed) const {
    const HistoryClearing clearing{steps};
    int stepResult = 1;
    for (int pass = 0, passOk = 1; pass < steps && passOk && stepResult == 1; ++pass) {
      passOk = listed ? AveragePassListed(mode, pass) : AveragePass(mode, pass);
      const int final = pass == steps - 1 || !passOk;
      if (listed) {
        stepResult = growth ? AverageStepExponentialList(mode, pass, final) : AverageStepLinearList(mode, pass, final);
      } else {
        stepResult = growth ? AverageStepExponential(mode, pass) : AverageStepLinear(mode, pass);
      }
    }
    return stepResult != stepCannotWrite;
  }

  void run(int mode, int steps, InputChoice choice) const {
    predictionSettings.lastRunCode = steps * 100 + mode;
    bool written = true;
    if (choice == InputChoice::file) {
      written = runFile(mode, steps, false);
    } else if (choice == InputChoice::directory) {
      const ListOutputRun list;
      written = list.opened();
      if (written) ForEachListedFile([&] { return written = runFile(mode, steps, true); });
    } else {
      return;
    }
    MessageCode = written ? 553 : 46;
    if (written) {
      OpenInEditor();
    } else {
      InformationBox();
    }
  }
};

}  // namespace

int AveragePass(int mode, int pass) { return Pass(mode, pass, ReportForm::file); }
int AveragePassListed(int mode, int pass) { return Pass(mode, pass, ReportForm::pass); }

void RunAverageLinear(int mode, int steps, InputChoice choice) { Runner{false}.run(mode, steps, choice); }
void RunAverageExponential(int mode, int steps, InputChoice choice) { Runner{true}.run(mode, steps, choice); }

void RunAverage(int mode, int steps, InputChoice choice) {
  const auto runMode = RunModeOf(mode);
  Runner{runMode && runMode->growth}.run(mode, steps, choice);
}
