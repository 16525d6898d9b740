/*
 * Reading helpers for an input series that has passed its test. The comment and count are read
 * first, then rows of floats, which can be snapped or turned into growth rates.
 */
#include "prediction/encoders/series_reading.h"

#include "prediction/encoders/encoders.h"
#include "prediction/input/number_reader.h"

int skipCommentAndCount(TextReader& series, std::uint32_t& count) {
  count = 0;
  if (!series.skipPast('*')) return 2;
  if (!series.skipPast('*')) return 3;
  readCount(series, count);
  return 0;
}

void readRow(TextReader& series, std::vector<float>& values) {
  for (float& value : values)
    if (!readInputNumber(series, value)) value = 0.0f;
}

void snapRow(std::vector<float>& row) {
  for (float& value : row) value = snapAwayFromZero(value);
}

void toGrowthRates(std::vector<float>& row, std::vector<float>& previous) {
  for (std::size_t c = 0; c < row.size(); ++c) {
    float value = snapAwayFromZero(row[c]);
    // With previous 2.0 and value 3.0 the rate is (3 - 2) / 2 = 0.5; previous is nonzero once it
    // holds snapped values.
    row[c] = (value - previous[c]) / previous[c];
    previous[c] = value;
  }
}
