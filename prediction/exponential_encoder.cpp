/*
 * Encodes the input series as growth rates. It tests and scans the series, opens the series and
 * every engine file, then copies the comment and writes the headers. Each row's rates are then
 * grouped into levels and passed through a trend-long window into the engine files, with each row
 * also written as a candidate.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "prediction/encoders.h"
#include "prediction/engine_files.h"
#include "prediction/encoder_steps.h"
#include "prediction/number_reader.h"
#include "prediction/series_reading.h"
#include "prediction/settings.h"

int EncodeExponential(int encoding) {
  PredictionSettings& settings = predictionSettings;
  const int levels = settings.precision;
  const int trend = settings.trend;
  int rows = testAndScan(ScanGrowthRange);
  if (rows == 0) return 1;
  TextReader series;
  EngineFiles files;
  if (int result = openSeriesAndAllFiles(series, files); result != 0) return result;

  files.copyComment(series);
  std::uint32_t variables = 0;
  readCount(series, variables);
  settings.variableCount = variables;
  const std::int64_t patternLength = static_cast<std::int64_t>(variables) * levels;
  // There is one growth row fewer than value rows, so 5 rows give "4"; with 3 variables, 10 levels
  // and trend 2, the header lengths are 60 and 30.
  files.writeHeaders(patternLength * trend, patternLength, std::to_string(rows - 1));
  // The headers are written before this bound check, so the files hold them even when the count is
  // rejected with 2.
  if (variables >= 10000) {
    files.close();
    return 2;
  }

  settings.reserveRanges(variables);
  const std::vector<float> steps = currentSteps(variables, levels);
  const LevelGroups groups(levels, encoding);
  VectorWindow window(files, trend, variables);
  std::vector<float> previous(variables), row(variables);
  std::string rowGroups;
  // The first row serves only as the base of the first rates, as in ScanGrowthRange.
  readRow(series, previous);
  snapRow(previous);
  for (int r = 1; r < rows; ++r) {
    readRow(series, row);
    toGrowthRates(row, previous);
    rowGroups.clear();
    appendRowGroups(rowGroups, row, steps, settings.variableMin, groups, levels);
    window.add(rowGroups, row);
    writeCandidateRow(files[EngineFiles::distribution], rowGroups);
  }
  // The base values the report grows by the predicted rates.
  if (rows > 1) std::copy(previous.begin(), previous.end(), settings.variableMin.begin() + variables);
  window.finish(&settings.historyRows);
  window.writeUnknownRow(levels);
  return files.close() ? 0 : 3;
}
