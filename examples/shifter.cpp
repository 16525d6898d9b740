/*
 * Generates the shifter's training, retraining and recognition files for one to four groups. The
 * distribution file of two or more groups comes from WriteDistributionFile; one group has none. A
 * row holds three class neurons per group, then N input bits, then one N-bit output block per
 * group. Each output block holds the input kept or rotated by one, as that group's class says.
 * GenerateDataFile checks sizes, stores line breaks, opens the file and writes the comment. It
 * writes the length for training and retraining files, then draws, masks and writes each row.
 */
#include "examples/shifter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "engine/store/random_generator.h"
#include "examples/distribution_text.h"
#include "engine/files/text_writer.h"
#include "engine/files/whole_file.h"
#include "examples/random_bit.h"
#include "examples/settings.h"
#include "examples/vector_limits.h"
#include "progress/work_progress.h"

namespace {

// Bits of an enumerative recognition vector left open.
constexpr std::uint64_t kOpenBits = 10;
// One-group vectors break their blocks after every this many bits.
constexpr std::uint64_t kBlockBreak = 1000;

// For example, N = 15 gives 3 + 30 = 33 for one group and 6 + 45 = 51 for two.
std::uint64_t LayoutLength(std::uint64_t groups) {
  return 3 * groups + (groups + 1) * std::uint64_t{exampleSettings.shifterBits};
}

const std::string& FileNameOf(ShifterFile kind) {
  switch (kind) {
    case ShifterFile::Training: return engineSettings.trainingFileName;
    case ShifterFile::Retraining: return engineSettings.retrainingFileName;
    case ShifterFile::Distribution: return engineSettings.distributionFileName;
    // Both recognition kinds fall through to the recognition file name.
    default: return engineSettings.recognitionFileName;
  }
}

std::string_view CommentOf(int groups, ShifterFile kind) {
  switch (kind) {
    case ShifterFile::Training: return " * \n shifter, Training Data File \n *\n ";
    case ShifterFile::Retraining:
      return groups == 1 ? " * \n Shifter: Retraining Data File \n *\n " : " * \n Shifter: Retraining Data File \n *\n";
    default: break;
  }
  const bool enumerative = kind == ShifterFile::RecognitionEnumerative;
  switch (groups) {
    case 1:
      return enumerative ? " * \n Shifter: Recognition Data File ( Best Fit )  \n *\n\n"
                         : " * \n Shifter: Recognition Data File ( 1 neuron 1 class ) \n *\n\n";
    case 2:
      return enumerative ? " * \n Shifter: Recognition Data File \n *\n\n" : " * \n Shifter: Recognition Data File  \n *\n\n";
    case 3: return " * \n Shifter: Recognition Data File ( 3 neuron 1 class ) \n *\n\n";
    default: return " * \n Shifter: Recognition Data File ( 4 neuron 1 class ) \n *\n\n";
  }
}

// The echo breaks before the input and each output block (at most four
// positions); with four groups the retraining and recognition files also set
// the period N.
void StoreBreaks(int groups, ShifterFile kind) {
  const std::uint32_t n = exampleSettings.shifterBits;
  const std::uint32_t classes = 3 * static_cast<std::uint32_t>(groups);
  // One group breaks only after the three classes and after the input. The other break fields and
  // lineWidth keep their values.
  if (groups == 1) {
    engineSettings.line2Start = 3;
    engineSettings.line3Start = static_cast<std::int32_t>(n + 3);
    return;
  }
  std::int32_t* starts[] = {&engineSettings.line2Start, &engineSettings.line3Start, &engineSettings.line4Start,
                            &engineSettings.line5Start};
  // For example, two groups with N = 15 give 6, 21 and 36, and line5Start is left alone. Four
  // groups fill all four fields with 12, 27, 42 and 57.
  for (std::uint32_t block = 0; block <= static_cast<std::uint32_t>(groups) && block < 4; ++block) {
    *starts[block] = static_cast<std::int32_t>(classes + block * n);
  }
  if (groups == 4 && kind != ShifterFile::Training) engineSettings.lineWidth = static_cast<std::int32_t>(n);
}

// One vector: a class for each group, then the input bits, each copied into
// every output block at its place under the group's class.
std::string DrawVector(std::uint64_t groups, std::size_t length) {
  const std::uint64_t n = exampleSettings.shifterBits;
  std::string row(length, '0');
  // Each group draws first, picking one of its three neurons; the N input bits then draw one each.
  for (std::uint64_t g = 0; g < groups; ++g) row[3 * g + static_cast<std::uint64_t>(engine::randomNext() % 3)] = '1';
  for (std::uint64_t i = 0; i < n; ++i) {
    const char bit = RandomBit();
    row[3 * groups + i] = bit;
    for (std::uint64_t g = 0; g < groups; ++g) {
      const std::uint64_t output = 3 * groups + (g + 1) * n;
      // For input abcd (N = 4), the middle class copies it as abcd. The first class moves each bit
      // down one place with wrap, giving bcda. The last class moves each bit up one place, giving
      // dabc.
      if (row[3 * g + 1] == '1') {
        row[output + i] = bit;
      } else if (row[3 * g] == '1') {
        row[output + (i == 0 ? n - 1 : i - 1)] = bit;
      } else {
        row[output + (i == n - 1 ? 0 : i + 1)] = bit;
      }
    }
  }
  return row;
}

void MarkOpenBits(std::string& row, std::uint64_t groups, ShifterFile kind) {
  const std::uint64_t n = exampleSettings.shifterBits;
  std::uint64_t first = 0;
  std::uint64_t count = 0;
  if (kind == ShifterFile::RecognitionOneClass) {
    count = 3 * groups;
  } else if (kind == ShifterFile::RecognitionEnumerative) {
    // Two or more groups open the first ten input bits. One group opens up to ten bits of the
    // first output block.
    first = groups == 1 ? n + 3 : 3 * groups;
    count = groups == 1 ? std::min(n, kOpenBits) : kOpenBits;
  }
  // Training and retraining rows keep count 0, so nothing is opened; the size bound stops short
  // rows from being overrun.
  for (std::uint64_t i = first; i < first + count && i < row.size(); ++i) row[i] = 'x';
}

void WriteOneGroupRow(TextWriter& file, const std::string& row) {
  const std::uint64_t n = exampleSettings.shifterBits;
  for (std::uint64_t i = 0; i < row.size(); ++i) {
    file << row[i];
    // A tab follows the three class neurons, and a newline and tab follow the last input bit.
    if (i == 2) file << '\t';
    if (i == n + 2) file << "\n\t";
    // Long blocks break after every 1000 bits. For example, input bit 1000 sits at i = 1002.
    if (i > 2 && i < n + 2 && (i - 2) % kBlockBreak == 0) file << "\n\t";
    if (i > n + 2 && (i - 2 - n) % kBlockBreak == 0) file << "\n\t";
  }
  file << '\n';
}

void WriteRow(TextWriter& file, const std::string& row, std::uint64_t groups) {
  const std::uint64_t n = exampleSettings.shifterBits;
  const std::uint64_t classes = 3 * groups;
  for (std::uint64_t i = 0; i < row.size(); ++i) {
    file << row[i];
    const std::uint64_t next = i + 1;
    // Breaks come after the class field and after each N-bit block up to the last. With two groups
    // and N = 15 they fall after 6, 21, 36 and 51, so the row ends with a break before its
    // newline. N = 0 breaks only after the classes and divides by nothing.
    const bool blockStart =
        next >= classes && (n == 0 ? next == classes : (next - classes) % n == 0 && (next - classes) / n <= groups);
    if (blockStart) file << "\n\t";
  }
  file << '\n';
}

int VectorCountOf(ShifterFile kind) {
  switch (kind) {
    case ShifterFile::Training: return exampleSettings.trainingVectorCount;
    case ShifterFile::Retraining: return exampleSettings.retrainingVectorCount;
    default: return exampleSettings.recognitionPatternCount;
  }
}

int GenerateDataFile(int groups, ShifterFile kind) {
  if (!ShifterSizeSupported(groups)) return 1;
  const bool training = kind == ShifterFile::Training;
  // Retraining and recognition files of two or more groups store their breaks even if the open
  // then fails. Training stores them only once open, and other one-group files store none.
  if (groups > 1 && !training) StoreBreaks(groups, kind);
  WholeFile file(FileNameOf(kind));
  if (!file.isOpen()) return 1;
  if (training) StoreBreaks(groups, kind);

  const auto k = static_cast<std::uint64_t>(groups);
  // One group writes shifterNeuronCount neurons, which the dialog keeps at
  // the layout's length.
  const std::uint64_t length = groups == 1 ? exampleSettings.shifterNeuronCount : LayoutLength(k);
  file << CommentOf(groups, kind);
  if (training || kind == ShifterFile::Retraining) file << static_cast<long long>(length) << "\n\n";
  const int vectors = VectorCountOf(kind);
  for (int v = 0; v < vectors; ++v) {
    // The row is drawn at least as long as the layout, so DrawVector's writes stay in range. The
    // resize then only cuts, when shifterNeuronCount is shorter.
    std::string row = DrawVector(k, static_cast<std::size_t>(std::max(length, LayoutLength(k))));
    row.resize(static_cast<std::size_t>(length));
    MarkOpenBits(row, k, kind);
    if (groups == 1) {
      WriteOneGroupRow(file, row);
    } else {
      WriteRow(file, row, k);
    }
    progress::atBoundary();
  }
  return file.close() ? 0 : 1;
}

}  // namespace

bool ShifterSizeSupported(int groups) {
  const auto k = static_cast<std::uint64_t>(groups);
  // The length is computed in 64 bits, so large N cannot wrap below the limit. One group must also
  // fit its own neuron count.
  if (LayoutLength(k) > kMaxVectorLength) return false;
  return groups != 1 || exampleSettings.shifterNeuronCount <= kMaxVectorLength;
}

int GenerateShifterData(int groups, ShifterFile kind) {
  // Group counts outside 1 to 4 return 1 before anything is stored or opened.
  if (groups < 1 || groups > 4) return 1;
  if (kind == ShifterFile::Distribution) return groups == 1 ? 1 : WriteDistributionFile(groups);
  return GenerateDataFile(groups, kind);
}
