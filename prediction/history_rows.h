#pragma once

#include <cstddef>
#include <vector>

// A table of time-step rows: one value per variable, then the weight of the
// pass that produced the row. Rows and columns grow on demand, so no trend,
// pass count or variable count can run past its end; an unwritten cell
// reads 0, as in a freshly cleared table.
class HistoryRows {
 public:
  // The row at `index`, grown to at least `columns` cells.
  std::vector<float>& row(std::size_t index, std::size_t columns);

  // The value of one cell; 0 when the cell was never written.
  float value(std::size_t index, std::size_t column) const;

  // Sets every cell of rows first .. last (inclusive), columns 0 .. columns-1, to 0.
  void clear(std::size_t first, std::size_t last, std::size_t columns);

  std::size_t rowCount() const { return rows_.size(); }

 private:
  std::vector<std::vector<float>> rows_;
};
