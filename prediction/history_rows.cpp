/*
 * A table of float rows that grows on demand. Writes go through row, which enlarges the table as
 * needed, while value and clear never grow it and read unwritten cells as 0.
 */
#include "prediction/history_rows.h"

std::vector<float>& HistoryRows::row(std::size_t index, std::size_t columns) {
  // Rows added here start empty until the cells of the requested row are sized below.
  if (index >= rows_.size()) rows_.resize(index + 1);
  std::vector<float>& cells = rows_[index];
  if (cells.size() < columns) cells.resize(columns, 0.0f);
  return cells;
}

float HistoryRows::value(std::size_t index, std::size_t column) const {
  if (index >= rows_.size() || column >= rows_[index].size()) return 0.0f;
  return rows_[index][column];
}

void HistoryRows::clear(std::size_t first, std::size_t last, std::size_t columns) {
  // Both bounds are clipped to the rows and cells that exist, so a range past the end clears only
  // what is present.
  for (std::size_t index = first; index <= last && index < rows_.size(); ++index) {
    std::vector<float>& cells = rows_[index];
    for (std::size_t column = 0; column < columns && column < cells.size(); ++column) cells[column] = 0.0f;
  }
}
