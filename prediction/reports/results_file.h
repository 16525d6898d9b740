#pragma once

#include <cstdint>

#include "engine/files/whole_file.h"

// The results file (predictionSettings.resultsFileName) as a report or the
// table of an N-Average step rewrites it: created or truncated. A run that
// rewrites it more than once (each pass's report, then each step's table)
// tells by the count of rewrites whether it has given up the report of the
// run before: once it has, a run that fails on its way removes the file,
// whose bytes would be neither that report nor one of its own.
bool OpenResultsFile(WholeFile& results);

// How often the results file has been created or truncated so far.
std::uint64_t ResultsFileRewrites();
