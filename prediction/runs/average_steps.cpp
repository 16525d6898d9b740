#include "prediction/runs/average_steps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/files/whole_file.h"
#include "engine/settings.h"
#include "prediction/encoders/engine_files.h"
#include "prediction/reports/list_output.h"
#include "prediction/encoders/quantisation.h"
#include "prediction/reports/report_text.h"
#include "prediction/reports/results_file.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"

namespace {

// The bit layout a step re-encodes a row in; 0 writes no characters.
int StepLayout(int mode, bool growth) {
  const int first = growth ? 4 : 10;
  if (mode >= 1 && mode <= 3) return mode;
  if (mode >= first && mode <= first + 2) return mode - first + 1;
  return 0;
}

class AverageStep {
 public:
  AverageStep(int mode, int pass, bool growth)
      : settings_(predictionSettings), mode_(mode), pass_(pass), growth_(growth),
        trend_(static_cast<std::size_t>(settings_.trend)), variables_(settings_.variableCount) {}

  // Whether pass k predicted a row. Nothing is sized before this is known:
  // after a failed first pass the count of variables is whatever the input
  // test refused, up to 4,294,967,295.
  bool predicted() const { return settings_.historyRows.value(trend_ - 1 + pass_, variables_) != 0; }

  // Only after a predicted row, whose pass encoded this many variables.
  void writeRecognitionVector(TextWriter& out) {
    settings_.reserveRanges(variables_);
    const int levels = settings_.precision;
    const int layout = StepLayout(mode_, growth_);
    const std::vector<float> steps = currentSteps(variables_, levels);
    std::string groups;
    out << " * \n * \n";
    for (std::size_t i = pass_ + 1; i < pass_ + trend_; ++i) {
      progress::atBoundary();
      groups.clear();
      for (std::size_t c = 0; c < variables_; ++c) {
        const float minimum = settings_.variableMin[c];
        appendLevelBits(groups, quantiseLevel(encodedValue(i, c), minimum, steps[c], levels), levels, layout);
        groups.push_back(' ');
      }
      out.plain(groups);
      out << "\n";
    }
    std::string unknown(static_cast<std::size_t>(std::max(levels, 0)), 'x');
    unknown.push_back(' ');
    for (std::size_t c = 0; c < variables_; ++c) out.plain(unknown);
  }

  // The rows of passes 0 .. last.
  void writeTable(TextWriter& out, long long last) const {
    for (long long k = 0; k <= last; ++k) {
      progress::atBoundary();
      const std::size_t row = trend_ - 1 + static_cast<std::size_t>(k);
      for (std::size_t c = 0; c < variables_; ++c) {
        out.real(shownValue(row, static_cast<std::size_t>(k), c));
        out << "  ";
      }
      out.real(settings_.historyRows.value(row, variables_));
      out << "  \n";
    }
  }

 private:
  // A history value as the step encodes it: growth rates are clamped into
  // their observed range (a NaN, failing both tests, becomes the minimum).
  float encodedValue(std::size_t row, std::size_t c) const {
    float value = settings_.historyRows.value(row, c);
    if (!growth_) return value;
    if (value > settings_.variableMax[c]) return settings_.variableMax[c];
    if (!(value >= settings_.variableMin[c])) return settings_.variableMin[c];
    return value;
  }

  // A predicted value as the table shows it: exponential passes grow the
  // pass's base by the unclamped rate.
  float shownValue(std::size_t row, std::size_t pass, std::size_t c) const {
    const float value = settings_.historyRows.value(row, c);
    if (!growth_) return value;
    return (1 + value) * settings_.historyBases.value(pass, c);
  }

  PredictionSettings& settings_;
  const int mode_;
  const std::size_t pass_;
  const bool growth_;
  const std::size_t trend_;
  const std::size_t variables_;
};

int RunStep(int mode, int pass, bool growth, bool list, bool final) {
  if (pass < 0) return 0;
  AverageStep step(mode, pass, growth);
  TextWriter recognition(engineSettings.recognitionFileName);
  if (!recognition.isOpen()) return stepCannotWrite;
  WholeFile results;
  if (!list && !OpenResultsFile(results)) return stepCannotWrite;
  TextWriter& table = list ? listOutput : results;

  const bool predicted = step.predicted();
  const bool writesTable = !list || final || !predicted;
  if (list && writesTable) table << reportListHeading << predictionSettings.inputFileName << "\n\n";
  if (predicted) step.writeRecognitionVector(recognition);
  if (writesTable) step.writeTable(table, predicted ? pass : pass - 1);

  const bool written = recognition.close() && (list ? listOutput.good() : results.close());
  if (!written) return stepCannotWrite;
  return predicted ? 1 : 0;
}

}  // namespace

int AverageStepLinear(int mode, int pass) { return RunStep(mode, pass, false, false, false); }
int AverageStepExponential(int mode, int pass) { return RunStep(mode, pass, true, false, false); }
int AverageStepLinearList(int mode, int pass, int final) { return RunStep(mode, pass, false, true, final != 0); }
int AverageStepExponentialList(int mode, int pass, int final) {
  return RunStep(mode, pass, true, true, final != 0);
}

void ClearHistory(int steps) {
  const PredictionSettings& settings = predictionSettings;
  const long long last = static_cast<long long>(settings.trend) + steps - 1;
  if (last < 0) return;
  predictionSettings.historyRows.clear(0, static_cast<std::size_t>(last), std::size_t{settings.variableCount} + 1);
}
