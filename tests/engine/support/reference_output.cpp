/*
 * Owns the global output stream and its file name, and every reference result is written through
 * it. put turns each newline into CR LF. The print functions join the vector, its line breaks and
 * numbers. lineStartsAt reads engineSettings on every call, so changes to the settings take effect
 * at once. openOutputFile has to come before any write, and closeOutputFile after.
 */
#include "reference_output.h"

#include "engine/settings.h"

namespace reference {

std::string outputFileName = "reference.dat";
std::ofstream outputFile;

int openOutputFile() {
  // A second open sets failbit, so later writes are dropped until closeOutputFile runs.
  if (outputFile.is_open()) {
    outputFile.setstate(std::ios::failbit);
    return 1;
  }
  // Resets any error state left by an earlier run before reopening.
  outputFile.clear();
  outputFile.open(outputFileName, std::ios::out | std::ios::binary | std::ios::trunc);
  return outputFile.good() ? 0 : 1;
}

int closeOutputFile() {
  if (outputFile.is_open()) {
    outputFile.close();
    // A failed close keeps its failbit until the next openOutputFile clears it.
    if (!outputFile.fail()) outputFile.clear();
  }
  return 0;
}

void put(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      outputFile << "\r\n";
    } else {
      outputFile << c;
    }
  }
}

void putNumber(std::uint64_t value) { outputFile << value; }

void putSigned(std::int64_t value) { outputFile << value; }

bool lineStartsAt(std::int64_t position) {
  const std::int64_t width = engineSettings.lineWidth;
  const std::int64_t line2 = engineSettings.line2Start;
  // Example: width 10 and line2Start 5 break at 5, 15, 25 and so on. Positions below line2Start
  // never break.
  if (width > 0) return position == line2 || (position > line2 && (position - line2) % width == 0);
  return position == line2 || position == engineSettings.line3Start ||
         position == engineSettings.line4Start || position == engineSettings.line5Start;
}

void breakBefore(std::int64_t position) {
  if (lineStartsAt(position)) put("\n\t");
}

void breakAfter(std::int64_t position) {
  if (lineStartsAt(position + 1)) put("\n\t");
}

void echoRecognitionVector(const std::string& vector) {
  for (std::size_t i = 0; i < vector.size(); ++i) {
    // Skipping index 0 keeps a break off the front. printVectorWithBreaks breaks after a character
    // instead, so it can end with a break.
    if (i > 0) breakBefore(static_cast<std::int64_t>(i));
    outputFile << vector[i];
  }
  put("\n");
}

void printVectorWithBreaks(const std::string& vector) {
  for (std::size_t i = 0; i < vector.size(); ++i) {
    outputFile << vector[i];
    breakAfter(static_cast<std::int64_t>(i));
  }
}

void printBest(std::int64_t ties, std::uint32_t energy, const std::string& vector) {
  if (energy == 0) {
    put(" pattern can not be classified \n");
    return;
  }
  printVectorWithBreaks(vector);
  put("  ");
  putNumber(energy);
  put("  ");
  putSigned(ties);
  put("\n\n");
  if (ties >= 2) {
    put(" There are ");
    putSigned(ties);
    put(" Patterns found with equal weight \n");
    put(" More training for this pattern is suggested\n\n");
  }
}

void printCandidate(std::uint32_t runningBest, std::uint32_t energy, const std::string& vector) {
  if (energy == 0) return;
  printVectorWithBreaks(vector);
  put("\t");
  putNumber(energy);
  if (energy >= runningBest) put("  *");
  put("\n\n");
}

void printRetrieval(std::uint32_t energy, const std::string& vector) {
  if (energy == 0) return;
  printVectorWithBreaks(vector);
  put("\t");
  putNumber(energy);
  put("\n\n");
}

void printLocalMinimum(const std::string& vector, std::uint32_t energy, std::uint64_t steps) {
  printVectorWithBreaks(vector);
  put("  ");
  putNumber(energy);
  put("\n");
  // Both notes can appear together.
  if (steps > 800) put("retraining pattern is suggested\n");
  if (energy == 0) put(" pattern can not be classified \n");
}

}  // namespace reference
