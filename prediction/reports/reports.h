#pragma once

// The prediction reports read the engine's user-defined output listing back
// from its output file (engineSettings.outputFileName), decode each scored
// candidate into one value per variable, and write the candidates with
// their weights, the weighted average, the highest probability and the
// error of each number.
//
// encoding: the bit layout the encoder used (1 "+", 2 "--", 3 "0").
// kind: 1 Real, 2 Integer, 3 AvgMax Real, 4 AvgMax Integer; kinds 1 and 2
//   list the candidates, kinds 2 and 4 show whole numbers. The exponential
//   reports have no whole-number variant (the drivers pass kinds 1 and 3).
// pass: -1 for a single prediction; k >= 0 for pass k of an N-Average run,
//   whose predicted row goes to history row trend-1+k.

// Linear and enumerative encodings. Results: 0 done (also when no
// prediction could be made); 1 the output file cannot be opened (list form:
// or the list output could not be written); 3 the results file
// (predictionSettings.resultsFileName) cannot be opened or written.
int ReportLinear(int encoding, int kind, int pass);
// Into listOutput, under a heading naming the input file.
int ReportLinearList(int encoding, int kind, int pass);
// Writes nothing; stores the pass's row only.
int ReportLinearPass(int encoding, int kind, int pass);

// Exponential encoding: the candidates are growth rates applied to the base
// values, which then move on to the predicted values. Results as the linear
// report, and 2 when the output file holds no listing heading (no ':').
// The list and pass forms return 1 when listOutput is not in a good state.
int ReportExponential(int encoding, int kind, int pass);
int ReportExponentialList(int encoding, int kind, int pass);
int ReportExponentialPass(int encoding, int kind, int pass);
