#include <utility>

#include "prediction/runs/average_runs.h"
#include "prediction/runs/prediction_drivers.h"
#include "shell/commands/predictor_commands.h"
#include "shell/app/tamrix_app.h"

namespace {

// The menu items of the single-step modes, in the order of their run codes 1 .. 27.
constexpr int modeCommandIds[] = {555, 556, 557, 558, 559, 560, 561, 562, 563, 588, 589, 590, 591, 592,
                                  593, 594, 595, 596, 597, 598, 599, 600, 601, 602, 603, 604, 605};

// The modes of the 3-Average menu (ids 610 ..) and the 10-Average menu (ids 620 ..).
constexpr int averageModes[] = {1, 2, 3, 4, 5, 6, 10, 11, 12};

}  // namespace

void AddPredictorCommands(tamrixApp& app) {
  AddDataCommands(app);
  AddPredictionModeCommands(app);
  AddBatchCommands(app);
}

void AddPredictionModeCommands(tamrixApp& app) {
  for (int code = 1; code <= 27; ++code) {
    app.addCommand(modeCommandIds[code - 1], [&app, code] {
      RunPrediction(code, InputChoiceOf(LinkOf(app.Records().PredictParams)));
    });
  }
  for (const auto& [firstId, steps] : {std::pair{610, 3}, std::pair{620, 10}}) {
    for (int i = 0; i < 9; ++i) {
      const int mode = averageModes[i];
      app.addCommand(firstId + i, [&app, mode, steps] {
        RunAverage(mode, steps, InputChoiceOf(LinkOf(app.Records().PredictParams)));
      });
    }
  }
}
