#pragma once

#include <vector>

#include "prediction/engine_files.h"
#include "prediction/text_reader.h"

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
