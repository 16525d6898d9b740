#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "reference_output.h"

// Readers of the reference recogniser's input files.
namespace reference {

// Raw characters up to and including the first '*', then the second '*';
// stops at the end of the file.
void skipComment(std::istream& in);

// Raw characters up to the first '0', '1' or 'x', which is read into first;
// false at the end of the file.
bool skipToVectorData(std::istream& in, char& first);

// Reads the N characters of one recognition vector whose first character has
// been read, skipping white space. False when the file ends first.
bool readRecognitionVector(std::istream& in, char first, std::string& vector, Section& section);

}  // namespace reference
