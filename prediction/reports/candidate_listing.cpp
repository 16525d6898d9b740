/*
 * Reads one candidate's fields: a variable's level bits as non-blank characters for decodeLevel,
 * then a real weight.
 */
#include "prediction/reports/candidate_listing.h"

#include "prediction/input/number_reader.h"
#include "prediction/encoders/quantisation.h"

int CandidateListing::readLevel(int levels, int encoding) {
  bits_.clear();
  for (int i = 0; i < levels; ++i) {
    int c = reader_.getNonBlank();
    // At end of file the loop stops early, and decodeLevel gets fewer than `levels` characters.
    if (c == TextReader::end) break;
    bits_.push_back(static_cast<char>(c));
  }
  return decodeLevel(bits_, levels, encoding);
}

double CandidateListing::readWeight() {
  double weight = 0.0;
  return readReal(reader_, weight) ? weight : 0.0;
}
