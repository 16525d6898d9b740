/*
 * Holds the steps every encoder shares, in the order the encoders call them. testAndScan checks
 * the input and fills the range tables, and openSeriesAndAllFiles opens the series and the engine
 * files. writeFileFrame copies the comment section and writes the headers. A RowEncoder then
 * quantises each row with the ranges in predictionSettings and hands its groups to a VectorWindow
 * and, when asked, to the distribution file.
 */
#include "prediction/encoders/encoder_steps.h"

#include "prediction/input/input_test.h"
#include "prediction/input/number_reader.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"

int testAndScan(RangeScan scan) {
  PredictionSettings& settings = predictionSettings;
  int rows = 0;
  // A series without rows fails in the same way as a failed test.
  if (TestInputFile(rows) != 0 || rows < 1) return 0;
  settings.reserveRanges(settings.variableCount);
  return scan(rows, settings.variableMax, settings.variableMin) == 0 ? rows : 0;
}

int openSeriesAndAllFiles(TextReader& series, EngineFiles& files) {
  series.open(predictionSettings.inputFilePath());
  bool filesOpened = files.openAll();
  if (!series.isOpen()) return 1;
  return filesOpened ? 0 : 3;
}

long long writeFileFrame(TextReader& series, EngineFiles& files, const std::function<std::string(std::uint32_t variables)>& patternCount) {
  PredictionSettings& settings = predictionSettings;
  files.copyComment(series);
  // The count the input test has just passed; the file may have changed since.
  const std::uint32_t tested = settings.variableCount;
  std::uint32_t variables = 0;
  readCount(series, variables);
  // The count read is stored before it is compared, so the settings hold it even when the frame is
  // refused.
  settings.variableCount = variables;
  // Rows are kept, vectors built and the enumerative pattern count computed
  // by the count: only one that passed the test's bounds may size them.
  if (variables != tested) {
    files.close();
    return -1;
  }
  const std::int64_t patternLength = static_cast<std::int64_t>(variables) * settings.precision;
  // Neurons are variables times precision times trend: 3 variables at precision 10 with trend 4
  // give a pattern length of 30 and 120 neurons.
  files.writeHeaders(patternLength * settings.trend, patternLength, patternCount(variables));
  // The headers are already written at this point, so the closed files hold them.
  if (variables >= 10000) {
    files.close();
    return -1;
  }
  settings.reserveRanges(variables);
  return variables;
}

RowEncoder::RowEncoder(EngineFiles& files, std::uint32_t variables, int encoding)
    : files_(files), levels_(predictionSettings.precision), groups_(levels_, encoding),
      steps_(currentSteps(variables, levels_)), window_(files, predictionSettings.trend, variables) {}

void RowEncoder::add(const std::vector<float>& row, bool asCandidate) {
  progress::atBoundary();
  // The buffer is reused for each row instead of being built anew.
  rowGroups_.clear();
  appendRowGroups(rowGroups_, row, steps_, predictionSettings.variableMin, groups_, levels_);
  window_.add(rowGroups_, row);
  if (asCandidate) writeCandidateRow(files_[EngineFiles::distribution], rowGroups_);
}

void RowEncoder::finish(HistoryRows* history) {
  window_.finish(history);
  window_.writeUnknownRow(levels_);
}
