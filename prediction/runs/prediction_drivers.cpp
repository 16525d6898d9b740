/*
 * Turns a run code and an input choice into predictions. File Input runs the chain once and shows
 * either its failure message or the results file. Directory Input opens one list output through
 * ListOutputRun and predicts every listed file into it while NoPredictionNotice collects the
 * outcomes. It closes the list output before any box or the results file appears.
 */
#include "prediction/runs/prediction_drivers.h"

#include "prediction/reports/list_output.h"
#include "prediction/runs/no_prediction_notice.h"
#include "prediction/runs/prediction_steps.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"
#include "services/shell_services.h"

namespace {

void ShowResults() {
  MessageCode = 553;
  OpenInEditor();
}

}  // namespace

void PredictFile(int code) {
  const int message = PredictionChain(code, ReportForm::file, -1, true);
  if (message == questionAsked) return;
  if (message != 0) {
    MessageCode = message;
    InformationBox();
    return;
  }
  ShowResults();
}

int PredictListed(int code) { return PredictionOutcome(code, ReportForm::list, -1, true); }

int OpenListOutput() {
  // An output left open by another run is refused with 3 rather than shared.
  if (listOutput.isOpen()) return 3;
  return listOutput.open(predictionSettings.resultsFilePath()) ? 0 : 3;
}

bool CloseListOutput() { return listOutput.close(); }

void AbandonListOutput() { listOutput.abandon(); }

void ForEachListedFile(const std::function<bool()>& predict) {
  PredictionSettings& settings = predictionSettings;
  const std::size_t count = settings.listedFileCount();
  // By index: the list is the run's own and no step changes it.
  for (std::size_t i = 0; i < count; ++i) {
    progress::atSlowBoundary();
    settings.inputFileName = settings.inputFileList[i];
    if (!predict()) return;
  }
}

void RunPrediction(int code, InputChoice choice) {
  predictionSettings.lastRunCode = code;
  if (choice == InputChoice::file) {
    PredictFile(code);
    return;
  }
  if (choice != InputChoice::directory) return;
  ListOutputRun list;
  if (!list.opened()) return;
  NoPredictionNotice notice;
  // Returning true keeps the loop going, so a file that fails never ends the run.
  ForEachListedFile([code, &notice] {
    notice.add(PredictListed(code));
    return true;
  });
  if (!list.close()) {
    MessageCode = 46;
    InformationBox();
    return;
  }
  notice.show();
  ShowResults();
}
