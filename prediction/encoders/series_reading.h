#pragma once

#include <cstdint>
#include <vector>

#include "prediction/input/text_reader.h"

// Reading the input series once it has passed its test.

// Takes the comment section and reads the count (0 when none stands there).
// Returns 0, or 2 without a first '*', 3 when the comment is not closed.
int skipCommentAndCount(TextReader& series, std::uint32_t& count);

// Reads one row of `values.size()` values; a value that cannot be read is 0.
void readRow(TextReader& series, std::vector<float>& values);

// Turns a row of values into its growth rates against `previous`, in place:
// each value is snapped away from zero first, and becomes the next previous.
void toGrowthRates(std::vector<float>& row, std::vector<float>& previous);

// Snaps a row away from zero in place.
void snapRow(std::vector<float>& row);
