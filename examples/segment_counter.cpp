/*
 * Generates the segment counter's training, retraining and recognition files. Generate first
 * checks the sizes and stores the line breaks. It then opens the file and writes the comment, plus
 * the vector length except in recognition. Each row starts as '0's. DrawSegments puts runs of '1's
 * past the 40-position class field. Training rows then set the class bit at the run count, and
 * recognition rows fill the class field with 'x'. The run-length bound shrinks as rows are
 * written, so later rows tend to hold more, shorter runs.
 */
#include "examples/segment_counter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "engine/store/random_generator.h"
#include "engine/files/text_writer.h"
#include "engine/files/whole_file.h"
#include "examples/settings.h"
#include "examples/vector_limits.h"
#include "progress/work_progress.h"

namespace {

// The class field's width and the first input position, as the comment
// describes them.
constexpr int kClassWidth = 40;
constexpr int kLineBreak = 40;

enum class CounterFile { Training, Retraining, Recognition };

std::string_view TitleOf(CounterFile kind) {
  switch (kind) {
    case CounterFile::Training: return " 1-D Segment Counter, Training Data File ";
    case CounterFile::Retraining: return " 1-D Segment Counter, Retraining Data File ";
    case CounterFile::Recognition: return " 1-D Segment Counter, Recognition Data File ";
  }
  return {};
}

void WriteComment(TextWriter& file, CounterFile kind) {
  // A recognition file ends its comment with one more blank line than the others.
  file << " * \n" << TitleOf(kind) << "\n  "
       << "\n This example count the number of segments "
       << "\n For example, 111100111 has two segment: 1111 and 111"
       << "\n The class-vector has 40 bits:"
       << "\n\t  10000000   : no segment "
       << "\n\t  01000000   :  1 segment "
       << "\n\t  00100000   :  2 segments "
       << "\n\t  00010000   :  . . .   "
       << (kind == CounterFile::Recognition ? " \n\n*\n\n " : " \n\n*\n ");
}

// Fills the input part with alternating runs of ones and zeros whose lengths
// come from the gap bound; returns the number of runs of ones written.
int DrawSegments(std::string& row, int gapBound) {
  // The length includes the class field, so runs can reach the row's last positions.
  const int length = static_cast<int>(row.size());
  // Lengths fall in [5, gapBound + 4]. gapBound is at least 1 here, since counterBits is at least
  // 5.
  const auto step = [gapBound] { return engine::randomNext() % gapBound + 5; };
  // Lengths fall in [5, 14], so every later run and gap is at least 10 long.
  const auto shortStep = [] { return engine::randomNext() % 10 + 5; };
  int count = 0;
  bool segment = true;
  // The first run starts past the class field. For example, with gapBound 24 it starts somewhere
  // in positions 45 to 68.
  int pos = kClassWidth + step();
  int start = pos;
  pos += step();
  int end = pos;
  // A run is filled and counted only when its end lies before the row's end, so no run is cut
  // short and fill stays in range. When even the first run does not fit, count stays 0.
  while (pos < length) {
    if (segment) {
      ++count;
      std::fill(row.begin() + start, row.begin() + end, '1');
    }
    // Intervals alternate between ones and zeros: start moves to the old end, and the new end lies
    // shortStep + step further on.
    pos += shortStep();
    segment = !segment;
    pos += step();
    start = end;
    end = pos;
  }
  return count;
}

void WriteRow(TextWriter& file, const std::string& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    file << row[i];
    // The first break comes right after the 40-character class field.
    if (i + 1 == kLineBreak) file << "\n  ";
    // Every further 40 characters another break follows; i > 40 keeps position 39 from breaking
    // twice. A row of length 160 ends with a break right before the final newline.
    if (i > kLineBreak && (i + 1) % kLineBreak == 0) file << "\n  ";
  }
  file << '\n';
}

int Generate(CounterFile kind) {
  // The check comes first, so unsupported sizes store nothing.
  if (!CounterSizeSupported()) return 1;
  // These are stored before the file is opened, so they change even when the open fails.
  engineSettings.line2Start = kLineBreak;
  engineSettings.lineWidth = kLineBreak;

  const bool recognition = kind == CounterFile::Recognition;
  const std::string& name = kind == CounterFile::Training     ? engineSettings.trainingFileName
                            : kind == CounterFile::Retraining ? engineSettings.retrainingFileName
                                                              : engineSettings.recognitionFileName;
  WholeFile file(name);
  if (!file.isOpen()) return 1;

  const int length = exampleSettings.counterClassBits + exampleSettings.counterBits;
  WriteComment(file, kind);
  // The vector length is written for training and retraining only.
  if (!recognition) file << length << "\n\n";

  const int vectors = kind == CounterFile::Training     ? exampleSettings.trainingVectorCount
                      : kind == CounterFile::Retraining ? exampleSettings.retrainingVectorCount
                                                        : exampleSettings.recognitionPatternCount;
  // Every tenth of the rows (twentieth for recognition) the bound shrinks. With 120 bits and 250
  // training rows, period 25 takes gapBound 24 to 15, 9, 5, then 3, which is lifted to 4.
  const int period = std::max(1, vectors / (recognition ? 20 : 10));
  int gapBound = exampleSettings.counterBits / 5;
  for (int r = 0; r < vectors; ++r) {
    std::string row(static_cast<std::size_t>(length), '0');
    // DrawSegments writes only past position 40, so these x's survive.
    if (recognition) std::fill(row.begin(), row.begin() + kClassWidth, 'x');
    const int count = DrawSegments(row, gapBound);
    // Counts above 39 all land on the field's last bit.
    if (!recognition) row[static_cast<std::size_t>(std::min(count, kClassWidth - 1))] = '1';
    WriteRow(file, row);
    progress::atBoundary();
    if ((r + 1) % period == 0) gapBound = static_cast<int>(gapBound * 0.65);
    // This applies after every row, so a starting bound below 4 (counterBits 5 to 19) holds for
    // the first row only.
    gapBound = std::max(gapBound, 4);
  }
  return file.close() ? 0 : 1;
}

}  // namespace

bool CounterSizeSupported() {
  // Summed in 64 bits, so two large settings cannot wrap past the limit.
  const std::int64_t length = std::int64_t{exampleSettings.counterClassBits} + exampleSettings.counterBits;
  return exampleSettings.counterBits >= 5 && exampleSettings.counterClassBits >= kClassWidth &&
         length <= kMaxVectorLength;
}

int GenerateCounterTrn() { return Generate(CounterFile::Training); }
int GenerateCounterRtn() { return Generate(CounterFile::Retraining); }
int GenerateCounterRec() { return Generate(CounterFile::Recognition); }
