/*
 * Opens the results file and counts each successful open, so callers can tell whether it was
 * rewritten.
 */
#include "prediction/reports/results_file.h"

#include "prediction/settings.h"

namespace {
std::uint64_t rewrites = 0;
}

bool OpenResultsFile(WholeFile& results) {
  const bool opened = results.open(predictionSettings.resultsFilePath());
  if (opened) ++rewrites;
  return opened;
}

std::uint64_t ResultsFileRewrites() { return rewrites; }
