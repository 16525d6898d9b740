#pragma once

#include "prediction/encoders/engine_files.h"
#include "prediction/input/text_reader.h"

// Which candidates the user-distribution file of a linear encoding offers.
enum class LinearCandidates { observedRows, everyCombination };

// Writes the four engine files of a linear encoding from `series`, opened
// on the tested input file, once the ranges are set and the files are open.
// The observed-rows kind also keeps the last rows as history rows. Returns
// the encoder's result.
int writeLinearFiles(TextReader& series, EngineFiles& files, int rows, int encoding, LinearCandidates candidates);
