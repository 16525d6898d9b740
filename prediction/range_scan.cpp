/*
 * Scans the input series named in the prediction settings for each variable's maximum and minimum,
 * over either the raw rows or the growth rates between consecutive rows. Both scanners open the
 * file, read the variable count through skipCommentAndCount and grow the caller's tables to that
 * count. They then fold `rows` rows into the tables with widen. They return 0 on success, 1 when
 * the file does not open, skipCommentAndCount's nonzero result, or 2 for a count out of range.
 */
#include <algorithm>

#include "prediction/encoders.h"
#include "prediction/series_reading.h"
#include "prediction/settings.h"

namespace {

// The table only ever grows; new entries start at 0 and existing entries are kept.
void growTo(std::vector<float>& table, std::size_t size) {
  if (table.size() < size) table.resize(size, 0.0f);
}

// Both tables must hold at least row.size() entries, which growTo ensures before each loop.
void widen(const std::vector<float>& row, std::vector<float>& maxima, std::vector<float>& minima) {
  for (std::size_t c = 0; c < row.size(); ++c) {
    if (row[c] > maxima[c]) maxima[c] = row[c];
    if (row[c] < minima[c]) minima[c] = row[c];
  }
}

}  // namespace

// The value is widened to double before comparing: 0.05f gives 0.1f, -0.0f passes the >= 0.0 test
// and gives 0.1f, and 0.2f is returned unchanged.
float snapAwayFromZero(float value) {
  double wide = value;
  if (wide >= 0.0 && wide <= 0.1) return 0.1f;
  if (wide >= -0.1 && wide < 0.0) return -0.1f;
  return value;
}

int ScanLinearRange(int rows, std::vector<float>& maxima, std::vector<float>& minima) {
  TextReader series(predictionSettings.inputFileName);
  if (!series.isOpen()) return 1;
  std::uint32_t count = 0;
  if (int result = skipCommentAndCount(series, count); result != 0) return result;
  // The linear scan needs at least one variable, while the growth scan below accepts zero.
  if (count < 1 || count > 9999) return 2;
  growTo(maxima, count);
  growTo(minima, count);
  std::vector<float> row(count);
  for (int r = 0; r < rows; ++r) {
    readRow(series, row);
    // Seeding from the first row stops leftover or zero entries from posing as extremes.
    if (r == 0) {
      std::copy(row.begin(), row.end(), maxima.begin());
      std::copy(row.begin(), row.end(), minima.begin());
    }
    widen(row, maxima, minima);
  }
  return 0;
}

int ScanGrowthRange(int rows, std::vector<float>& maxima, std::vector<float>& minima) {
  TextReader series(predictionSettings.inputFileName);
  if (!series.isOpen()) return 1;
  std::uint32_t count = 0;
  if (int result = skipCommentAndCount(series, count); result != 0) return result;
  if (count >= 10000) return 2;
  growTo(maxima, count);
  growTo(minima, count);
  // A series of one row has no growth rate: its range stays empty at 0.
  std::fill_n(maxima.begin(), count, 0.0f);
  std::fill_n(minima.begin(), count, 0.0f);
  std::vector<float> previous(count), row(count);
  readRow(series, previous);
  // The first row only serves as the base for the rates: it is snapped and never folded into the
  // range itself.
  snapRow(previous);
  for (int r = 1; r < rows; ++r) {
    readRow(series, row);
    toGrowthRates(row, previous);
    // The range starts at row 1, the first row that has a predecessor.
    if (r == 1) {
      std::copy(row.begin(), row.end(), maxima.begin());
      std::copy(row.begin(), row.end(), minima.begin());
    }
    widen(row, maxima, minima);
  }
  return 0;
}
