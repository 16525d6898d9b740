/*
 * Formats the recognition result lines onto outputFile, each ending in \r\n. The vector comes
 * first, then its energy, then the tie count or the mark.
 */
#include "engine/recognition/result_lines.h"

#include "engine/files/output_file.h"

namespace engine {

namespace {
constexpr std::string_view kNotClassified = " pattern can not be classified \r\n";
}  // namespace

void PrintBest(std::int64_t ties, Energy energy, std::string_view vector) {
  // An energy of 0 writes only the not-classified line, with no vector or tie count.
  if (energy == 0) {
    outputFile.write(kNotClassified);
    return;
  }
  outputFile.write(vector);
  outputFile.write("  ");
  outputFile.writeNumber(std::uint64_t{energy});
  outputFile.write("  ");
  outputFile.writeNumber(ties);
  outputFile.write("\r\n\r\n");
  // Two or more ties add a notice that repeats the count; one tie writes only the plain line.
  if (ties >= 2) {
    outputFile.write(" There are ");
    outputFile.writeNumber(ties);
    outputFile.write(" Patterns found with equal weight \r\n");
    outputFile.write(" More training for this pattern is suggested\r\n\r\n");
  }
}

void PrintCandidate(Energy runningBest, Energy energy, std::string_view vector) {
  if (energy == 0) return;
  outputFile.write(vector);
  outputFile.write("\t");
  outputFile.writeNumber(std::uint64_t{energy});
  // The mark uses >=, so a candidate equal to the best before it is also starred.
  if (energy >= runningBest) outputFile.write("  *");
  outputFile.write("\r\n\r\n");
}

void PrintRetrieval(Energy energy, std::string_view vector) {
  if (energy == 0) return;
  outputFile.write(vector);
  outputFile.write("\t");
  outputFile.writeNumber(std::uint64_t{energy});
  outputFile.write("\r\n\r\n");
}

void PrintLocalMinimum(Energy energy, std::int64_t steps, std::string_view vector) {
  outputFile.write(vector);
  outputFile.write("  ");
  outputFile.writeNumber(std::uint64_t{energy});
  outputFile.write("\r\n");
  // Unlike PrintBest, a zero energy still writes the vector line, followed by the not-classified
  // line; exactly 800 steps give no advice.
  if (steps > 800) outputFile.write("retraining pattern is suggested\r\n");
  if (energy == 0) outputFile.write(kNotClassified);
}

void EchoRecognitionVector(std::string_view vector) {
  outputFile.write(vector);
  outputFile.write("\r\n");
}

void PrintTrailer() { outputFile.write("\r\n"); }

void PrintDistributionMismatch() { outputFile.write(" Recognition data does not match user distribution data \r\n"); }

}  // namespace engine
