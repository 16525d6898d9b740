#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "prediction/encoders/engine_files.h"
#include "prediction/input/text_reader.h"

// The steps every encoder begins with.

using RangeScan = int (*)(int rows, std::vector<float>& maxima, std::vector<float>& minima);

// The input-file test, then the range scan into the predictor's range
// tables. Returns the row count, or 0 when either fails.
int testAndScan(RangeScan scan);

// Opens the series and all four engine files before checking any, so that
// the engine files are emptied even when the series cannot be read.
// Returns 0, 1 when the series cannot be opened, else 3 when an engine file
// cannot.
int openSeriesAndAllFiles(TextReader& series, EngineFiles& files);

// Copies the series' comment section into the engine files, reads the count
// into predictionSettings.variableCount and writes the headers, with the
// pattern count `patternCount` gives for that count. Returns the count, or
// -1 (files closed) when it is 10,000 or more, or when it is not the count
// the input test passed (the file changed since: nothing follows the
// comment then).
long long writeFileFrame(TextReader& series, EngineFiles& files, const std::function<std::string(std::uint32_t variables)>& patternCount);

// Quantises rows with the current ranges and adds them to the engine files.
class RowEncoder {
 public:
  RowEncoder(EngineFiles& files, std::uint32_t variables, int encoding);

  // The levels' characters, as the encoding writes them.
  const LevelGroups& groups() const { return groups_; }
  // Adds a row to the vectors, and to the user-distribution file as a
  // candidate when asked.
  void add(const std::vector<float>& row, bool asCandidate);
  // After the last row: the recognition vector, the history rows (when
  // given) and the training file's closing line break.
  void finish(HistoryRows* history);

 private:
  EngineFiles& files_;
  const int levels_;
  const LevelGroups groups_;
  const std::vector<float> steps_;
  VectorWindow window_;
  std::string rowGroups_;
};
