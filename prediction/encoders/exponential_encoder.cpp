/*
 * Encodes growth rates. After the growth range scan, the series and engine files are opened, and
 * each row after the first is read, turned into rates against the row before and added as a
 * candidate. The header's pattern count is therefore rows - 1.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "prediction/encoders/encoder_steps.h"
#include "prediction/encoders/encoders.h"
#include "prediction/encoders/series_reading.h"
#include "prediction/settings.h"

int EncodeExponential(int encoding) {
  PredictionSettings& settings = predictionSettings;
  int rows = testAndScan(ScanGrowthRange);
  if (rows == 0) return 1;
  TextReader series;
  EngineFiles files;
  if (int result = openSeriesAndAllFiles(series, files); result != 0) return result;
  long long variables = writeFileFrame(series, files, [rows](std::uint32_t) { return std::to_string(rows - 1); });
  if (variables < 0) return 2;

  const auto count = static_cast<std::size_t>(variables);
  RowEncoder encoder(files, static_cast<std::uint32_t>(count), encoding);
  std::vector<float> previous(count), row(count);
  readRow(series, previous);
  // The first row is moved away from zero before any rate is formed from it.
  snapRow(previous);
  for (int r = 1; r < rows; ++r) {
    readRow(series, row);
    toGrowthRates(row, previous);
    encoder.add(row, true);
  }
  // The base values the report grows by the predicted rates.
  if (rows > 1) std::copy(previous.begin(), previous.end(), settings.variableMin.begin() + count);
  encoder.finish(&settings.historyRows);
  return files.close() ? 0 : 3;
}
