/*
 * Holds the first steps the encoders share: the input test followed by a range scan into the range
 * tables, and opening the series under inputFileName together with the engine files.
 */
#include "prediction/encoder_steps.h"

#include "prediction/input_test.h"
#include "prediction/settings.h"

int testAndScan(RangeScan scan) {
  PredictionSettings& settings = predictionSettings;
  int rows = 0;
  if (TestInputFile(rows) != 0 || rows < 1) return 0;
  settings.reserveRanges(settings.variableCount);
  return scan(rows, settings.variableMax, settings.variableMin) == 0 ? rows : 0;
}

int openSeriesAndAllFiles(TextReader& series, EngineFiles& files) {
  series.open(predictionSettings.inputFileName);
  bool filesOpened = files.openAll();
  if (!series.isOpen()) return 1;
  return filesOpened ? 0 : 3;
}
