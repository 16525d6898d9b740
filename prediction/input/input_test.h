#pragma once

// The test every use of the prediction input file goes through first. It
// reads the file named by predictionSettings.inputFileName twice (the
// character check, then the count of values), sets
// predictionSettings.variableCount, and rewrites the echo file "error.tmp"
// with what it read. `rows` is -1 until the values have been counted.
//
// Results (the caller adds 150 for the message):
//   0 valid; 1 the input or the echo file cannot be opened or written;
//   2 no first '*'; 3 the comment section is not closed; 4 the count, or the
//   neuron count count x trend x precision, is out of bounds (also when no
//   count can be read); 6 no number after the count; 7 an invalid character
//   among the values; 8 the last row is not complete; 9 fewer rows than the
//   trend.
int TestInputFile(int& rows);

// The name of the echo file.
inline constexpr const char* inputEchoFileName = "error.tmp";
