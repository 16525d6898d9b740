/*
 * Encodes raw values with the observed rows as candidates. It stops before touching any engine
 * file when the series cannot be opened, and then opens the engine files one at a time.
 */
#include "prediction/encoders/encoder_steps.h"
#include "prediction/encoders/encoders.h"
#include "prediction/encoders/linear_rows.h"
#include "prediction/settings.h"

int EncodeLinear(int encoding) {
  int rows = testAndScan(ScanLinearRange);
  if (rows == 0) return 1;
  TextReader series(predictionSettings.inputFilePath());
  if (!series.isOpen()) return 1;
  // Each engine file is checked before the next is opened.
  EngineFiles files;
  if (!files.openEachChecked()) return 3;
  return writeLinearFiles(series, files, rows, encoding, LinearCandidates::observedRows);
}
