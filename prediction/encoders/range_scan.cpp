/*
 * Finds, for each variable, the largest and smallest value of the input series, or of its
 * row-to-row growth rates, by reading the input file again after its comment and count. Both
 * public scans run through scanRange and differ only in what is scanned and in the smallest count
 * they accept. Progress is marked at each row. The results go into vectors the caller owns; they
 * grow to the count but never shrink.
 */
#include <algorithm>

#include "prediction/encoders/encoders.h"
#include "prediction/encoders/series_reading.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"

namespace {

enum class Scanned { values, growthRates };

// Sets the range of each variable over the scanned rows: the values, or the
// growth rates of rows 1 .. rows-1 (none for a single row: the range stays 0).
int scanRange(Scanned scanned, std::uint32_t smallestCount, int rows, std::vector<float>& maxima,
              std::vector<float>& minima) {
  TextReader series(predictionSettings.inputFilePath());
  if (!series.isOpen()) return 1;
  std::uint32_t count = 0;
  if (int result = skipCommentAndCount(series, count); result != 0) return result;
  // A count below the smallest accepted or above 9999 fails with 2; a file that cannot be opened
  // gives 1, and a comment error passes on its own code.
  if (count < smallestCount || count > 9999) return 2;
  if (maxima.size() < count) maxima.resize(count, 0.0f);
  if (minima.size() < count) minima.resize(count, 0.0f);
  std::fill_n(maxima.begin(), count, 0.0f);
  std::fill_n(minima.begin(), count, 0.0f);

  std::vector<float> previous(count), row(count);
  int first = 0;
  // Growth rates need a base, so row 0 is read and snapped only to serve as the first previous
  // row, and the rates start at row 1.
  if (scanned == Scanned::growthRates) {
    readRow(series, previous);
    snapRow(previous);
    first = 1;
  }
  for (int r = first; r < rows; ++r) {
    progress::atBoundary();
    readRow(series, row);
    if (scanned == Scanned::growthRates) toGrowthRates(row, previous);
    for (std::size_t c = 0; c < count; ++c) {
      // The first scanned row sets both bounds, so the zeros from the fill never leak in; rates of
      // 0.5 and -0.2 give a maximum of 0.5 and a minimum of -0.2, not 0.
      if (r == first || row[c] > maxima[c]) maxima[c] = row[c];
      if (r == first || row[c] < minima[c]) minima[c] = row[c];
    }
  }
  return 0;
}

}  // namespace

// Values in [0, 0.1] become 0.1 and values in [-0.1, 0) become -0.1, so a snapped value used as a
// growth-rate divisor is never zero; 0.05 becomes 0.1, while -0.3 stays as it is.
float snapAwayFromZero(float value) {
  double wide = value;
  if (wide >= 0.0 && wide <= 0.1) return 0.1f;
  if (wide >= -0.1 && wide < 0.0) return -0.1f;
  return value;
}

int ScanLinearRange(int rows, std::vector<float>& maxima, std::vector<float>& minima) {
  return scanRange(Scanned::values, 1, rows, maxima, minima);
}

int ScanGrowthRange(int rows, std::vector<float>& maxima, std::vector<float>& minima) {
  // A count of 0 scans rows of no values.
  return scanRange(Scanned::growthRates, 0, rows, maxima, minima);
}
