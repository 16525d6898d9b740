/*
 * Reads recognition files: skipComment passes the comment section, skipToVectorData finds the
 * first vector character, and readRecognitionVector takes the remaining characters.
 */
#include "reference_reading.h"

#include "engine/settings.h"

namespace reference {

void skipComment(std::istream& in) {
  char c = 0;
  // Stops after the second '*' or at end of file, whichever comes first.
  for (int stars = 0; stars < 2 && in.get(c);) stars += c == '*';
}

bool skipToVectorData(std::istream& in, char& first) {
  while (in.get(first)) {
    if (first == '0' || first == '1' || first == 'x') return true;
  }
  return false;
}

bool readRecognitionVector(std::istream& in, char first, std::string& vector, Section& section) {
  const std::size_t n = engineSettings.neuronCount;
  vector.assign(n, '0');
  section = Section{};
  char c = first;
  for (std::size_t i = 0; i < n; ++i) {
    // operator>> skips white space, so line breaks inside a vector are ignored. Any other
    // character is stored as read. The section records the first 'x' and the number of 'x's, not
    // whether they are adjacent.
    if (i > 0 && !(in >> c)) return false;
    if (c == 'x') {
      if (section.start < 0) {
        section.start = static_cast<std::int32_t>(i);
        section.length = 1;
      } else {
        ++section.length;
      }
    }
    vector[i] = c;
  }
  return true;
}

}  // namespace reference
