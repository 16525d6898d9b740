/*
 * Defines the process-wide settings and their helpers for the range tables, the host paths and the
 * length of the listed files.
 */
#include "prediction/settings.h"

#include <algorithm>

#include "prediction/input/file_names.h"

PredictionSettings predictionSettings;

void PredictionSettings::reserveRanges(std::size_t count) {
  if (variableMax.size() < count) variableMax.resize(count, 0.0f);
  if (variableMin.size() < 2 * count) variableMin.resize(2 * count, 0.0f);
}

std::string PredictionSettings::inputFilePath() const { return hostPath(inputFileName); }
std::string PredictionSettings::resultsFilePath() const { return hostPath(resultsFileName); }

std::size_t PredictionSettings::listedFileCount() const {
  // A negative inputFileCount gives 0, and the list's size caps the count, so indexing the list by
  // it stays in range.
  return std::min(inputFileList.size(), static_cast<std::size_t>(std::max(inputFileCount, 0)));
}
