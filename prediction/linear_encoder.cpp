/*
 * Encodes the series as plain values. It tests the input, scans each variable's range, then opens
 * the series and checks each engine file. Candidates are written from the observed rows.
 */
#include "engine/settings.h"
#include "prediction/encoders.h"
#include "prediction/engine_files.h"
#include "prediction/input_test.h"
#include "prediction/linear_rows.h"
#include "prediction/series_reading.h"
#include "prediction/settings.h"

int EncodeLinear(int encoding) {
  PredictionSettings& settings = predictionSettings;
  int rows = 0;
  if (TestInputFile(rows) != 0 || rows < 1) return 1;
  settings.reserveRanges(settings.variableCount);
  if (ScanLinearRange(rows, settings.variableMax, settings.variableMin) != 0) return 1;

  TextReader series(settings.inputFileName);
  // A series that cannot be opened returns 1 before any engine file is touched.
  if (!series.isOpen()) return 1;
  EngineFiles files;
  if (!files.openEachChecked()) return 3;
  return writeLinearFiles(series, files, rows, encoding, LinearCandidates::observedRows);
}
