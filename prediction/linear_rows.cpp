/*
 * Writes the engine files for the linear encoders from an open series: the comment, the headers,
 * then one group string per row passed through the window. Candidates are either every level
 * combination, written once up front, or each observed row.
 */
#include "prediction/linear_rows.h"

#include <cstdint>
#include <string>
#include <vector>

#include "prediction/enumeration.h"
#include "prediction/number_reader.h"
#include "prediction/series_reading.h"
#include "prediction/settings.h"

int writeLinearFiles(TextReader& series, EngineFiles& files, int rows, int encoding, LinearCandidates candidates) {
  PredictionSettings& settings = predictionSettings;
  const int levels = settings.precision;
  const int trend = settings.trend;

  files.copyComment(series);
  std::uint32_t variables = 0;
  readCount(series, variables);
  settings.variableCount = variables;
  bool enumerate = candidates == LinearCandidates::everyCombination;
  // When enumerating, the pattern count comes from levels and variables; otherwise it is the row
  // count as text.
  const std::string patternCount = enumerate ? exactPower(levels, variables) : std::to_string(rows);
  const std::int64_t patternLength = static_cast<std::int64_t>(variables) * levels;
  files.writeHeaders(patternLength * trend, patternLength, patternCount);
  // The headers come before this bound check, so a rejected count still leaves them in the files.
  if (variables >= 10000) {
    files.close();
    return 2;
  }
  const LevelGroups groups(levels, encoding);
  if (enumerate) {
    // Too many combinations close the files and return 5 before any row is read.
    if (!powerBelow(levels, variables, enumerationLimit)) {
      files.close();
      return 5;
    }
    writeEveryCombination(files[EngineFiles::distribution], groups, levels, variables);
  }

  settings.reserveRanges(variables);
  const std::vector<float> steps = currentSteps(variables, levels);
  VectorWindow window(files, trend, variables);
  std::vector<float> row(variables);
  std::string rowGroups;
  for (int r = 0; r < rows; ++r) {
    readRow(series, row);
    rowGroups.clear();
    appendRowGroups(rowGroups, row, steps, settings.variableMin, groups, levels);
    window.add(rowGroups, row);
    // When enumerating, the candidates were already written above, so the rows only feed the
    // window.
    if (!enumerate) writeCandidateRow(files[EngineFiles::distribution], rowGroups);
  }
  // Only the observed-rows mode keeps its rows in the settings' history.
  window.finish(enumerate ? nullptr : &settings.historyRows);
  window.writeUnknownRow(levels);
  return files.close() ? 0 : 3;
}
