#pragma once

// The step between two passes of an N-Average run. After pass k it rewrites
// the recognition file from the last trend-1 rows of the history (the
// predicted row of pass k included), so that the next pass predicts the row
// after it, and writes the table of the rows predicted so far: per pass the
// weighted average of each variable and the pass's largest weight.
//
// Results: 1 pass k predicted a row; 0 it did not (the recognition file
// stays empty and the table holds the earlier passes); stepCannotWrite when
// the recognition file or the table's file cannot be opened or written.
inline constexpr int stepCannotWrite = -1;

// The table goes to the results file, which the step truncates first.
int AverageStepLinear(int mode, int pass);
// Exponential modes: the history holds growth rates, which are clamped into
// the observed range before they are encoded; the table shows the values
// they grow the bases to.
int AverageStepExponential(int mode, int pass);

// The table goes to the list output, headed by the input file's name, when
// `final` is set (the run's last pass, or the pass failed) and when the pass
// predicted nothing, so that every listed file leaves its table.
int AverageStepLinearList(int mode, int pass, int final);
int AverageStepExponentialList(int mode, int pass, int final);

// Zeroes history rows 0 .. trend+steps-1, the weight column included.
void ClearHistory(int steps);
