/*
 * Encodes the series with every combination of levels as the candidates: the linear range scan,
 * then the series and all engine files opened together, then the shared linear writer.
 */
#include "prediction/encoders/encoder_steps.h"
#include "prediction/encoders/encoders.h"
#include "prediction/encoders/linear_rows.h"

int EncodeEnumerative(int encoding) {
  int rows = testAndScan(ScanLinearRange);
  if (rows == 0) return 1;
  TextReader series;
  EngineFiles files;
  if (int result = openSeriesAndAllFiles(series, files); result != 0) return result;
  return writeLinearFiles(series, files, rows, encoding, LinearCandidates::everyCombination);
}
