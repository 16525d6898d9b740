#include "prediction/encoders.h"
#include "prediction/engine_files.h"
#include "prediction/input_test.h"
#include "prediction/linear_rows.h"
#include "prediction/settings.h"

int EncodeEnumerative(int encoding) {
  PredictionSettings& settings = predictionSettings;
  int rows = 0;
  if (TestInputFile(rows) != 0 || rows < 1) return 1;
  settings.reserveRanges(settings.variableCount);
  if (ScanLinearRange(rows, settings.variableMax, settings.variableMin) != 0) return 1;

  // All five are opened before any is checked, so the engine files are
  // emptied even when the series cannot be read.
  TextReader series(settings.inputFileName);
  EngineFiles files;
  bool filesOpened = files.openAll();
  if (!series.isOpen()) return 1;
  if (!filesOpened) return 3;
  return writeLinearFiles(series, files, rows, encoding, LinearCandidates::everyCombination);
}
