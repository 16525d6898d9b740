#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "prediction/history_rows.h"

// The predictor's settings and the state one run hands from the encoder to
// the report and from pass to pass. The dialogs and batch files write the
// settings; defaults are the program's start-up values.
struct PredictionSettings {
  // Quantisation levels per value (N), which is also neurons per value.
  int precision = 10;
  // Rows per training vector (T).
  int trend = 5;
  // Run code of the last prediction command.
  int lastRunCode = 1;

  // Variables per row, set by the input-file test.
  std::uint32_t variableCount = 0;

  // Per variable c: the largest and smallest value (linear and enumerative
  // encodings) or growth rate (exponential encoding). In the exponential
  // encoding variableMin[variableCount + c] is the base value of variable c:
  // the last value of the series, later the value predicted by the last pass.
  std::vector<float> variableMax;
  std::vector<float> variableMin;

  // Rows 0 .. T-2: the last T-1 rows the encoder read (values or growth
  // rates); row T-1+k: the row predicted by pass k of an N-Average run, with
  // its largest weight in column variableCount.
  HistoryRows historyRows;
  // Row k: the base values of exponential pass k, one column per variable.
  HistoryRows historyBases;
  // Whether the last report found a candidate, that is made a prediction.
  bool lastReportPredicted = false;

  // Directory input: the listed input files.
  std::vector<std::string> inputFileList;
  int inputFileCount = 0;
  // The entries of the list a run goes through.
  std::size_t listedFileCount() const;

  std::string inputFileName = "example2a.txt";
  std::string resultsFileName = "example2b.txt";
  std::string batchFileName = "batch.txt";

  // Batch/Save writes the names of a directory list as full paths until its
  // first save with Directory Input selected.
  bool batchFullPaths = true;

  // The names as files are opened under (see prediction/file_names.h).
  std::string inputFilePath() const;
  std::string resultsFilePath() const;

  // Grows the range tables so that entries 0 .. count-1 of both, and the
  // base values variableCount .. 2*variableCount-1 of variableMin, exist.
  void reserveRanges(std::size_t count);
};

// The one instance, process-wide.
extern PredictionSettings predictionSettings;
