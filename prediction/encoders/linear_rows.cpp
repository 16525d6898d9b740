/*
 * Writes a linear encoding once its files are open. It writes the frame with a pattern count of
 * levels^variables or of rows, then every combination when enumerating, then each row encoded into
 * the vectors.
 */
#include "prediction/encoders/linear_rows.h"

#include <string>
#include <vector>

#include "prediction/encoders/encoder_steps.h"
#include "prediction/encoders/enumeration.h"
#include "prediction/encoders/series_reading.h"
#include "prediction/settings.h"

int writeLinearFiles(TextReader& series, EngineFiles& files, int rows, int encoding, LinearCandidates candidates) {
  const int levels = predictionSettings.precision;
  const bool enumerate = candidates == LinearCandidates::everyCombination;
  long long variables = writeFileFrame(series, files, [&](std::uint32_t count) {
    // Enumeration reports the exact count as text, even one too large to write out.
    return enumerate ? exactPower(levels, count) : std::to_string(rows);
  });
  if (variables < 0) return 2;
  const auto count = static_cast<std::uint32_t>(variables);
  RowEncoder encoder(files, count, encoding);
  if (enumerate) {
    // The limit is tested after the headers are written, so even a refused run leaves the frame in
    // the files.
    if (!powerBelow(levels, count, enumerationLimit)) {
      files.close();
      return 5;
    }
    writeEveryCombination(files[EngineFiles::distribution], encoder.groups(), levels, count);
  }
  std::vector<float> row(count);
  for (int r = 0; r < rows; ++r) {
    readRow(series, row);
    // Observed rows are candidates only when the candidates are not enumerated.
    encoder.add(row, !enumerate);
  }
  // Only the observed-rows kind keeps history rows.
  encoder.finish(enumerate ? nullptr : &predictionSettings.historyRows);
  return files.close() ? 0 : 3;
}
