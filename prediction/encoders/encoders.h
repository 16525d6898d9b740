#pragma once

#include <vector>

// The encoders turn the linked input series into the engine's training,
// retraining, recognition and user-distribution files, under the engine's
// current file names. `encoding` selects the bit layout (1 "+", 2 "--",
// 3 "0"). Every value is quantised into predictionSettings.precision levels
// of its variable's range; every window of predictionSettings.trend rows is
// one training vector.
//
// Results: 0 done; 1 the input file fails its test or its range scan, or
// cannot be opened; 2 the number of variables is 10,000 or more; 3 an engine
// file cannot be opened or written; 5 (enumerative only) the number of
// candidate patterns is 250,000 or more.

// Candidates are the observed rows.
int EncodeLinear(int encoding);
// Values are replaced by growth rates against the row before.
int EncodeExponential(int encoding);
// Candidates are every combination of levels.
int EncodeEnumerative(int encoding);

// Range scans: per variable, the largest and smallest value (linear) or
// growth rate (exponential) of the first `rows` rows of the input file.
// The tables grow to the number of variables. Results: 0 done; 1 the input
// file cannot be opened; 2 no first '*', or the count is out of range;
// 3 the comment section is not closed.
int ScanLinearRange(int rows, std::vector<float>& maxima, std::vector<float>& minima);
int ScanGrowthRange(int rows, std::vector<float>& maxima, std::vector<float>& minima);

// A value moved away from zero before growth rates are formed: 0 .. 0.1
// becomes 0.1 and -0.1 .. 0 becomes -0.1, so no rate divides by less.
float snapAwayFromZero(float value);
