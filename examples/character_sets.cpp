/*
 * Writes the 5 x 7 and 8 x 8 character example files from fixed tables. A 5 x 7 vector is its
 * one-hot class line followed by tab-indented image rows. An 8 x 8 vector is eight bit rows
 * followed by a tab-indented class line. Each vector is followed by a progress boundary. A file
 * returns 0 only when it opened and closed successfully.
 */
#include "examples/character_sets.h"

#include <span>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "examples/class_field.h"
#include "examples/data/character_5x7.h"
#include "examples/data/character_8x8.h"
#include "engine/files/whole_file.h"
#include "examples/text_pieces.h"
#include "progress/work_progress.h"

namespace {

using examples::data::Character5x7;
using examples::data::Character8x8;

// Eleven one-hot positions for the 5 x 7 classes.
constexpr std::size_t kClasses5x7 = 11;
constexpr std::size_t kClasses8x8 = 10;

// The class field on a line of its own, then each image row indented by two tabs.
void write5x7(TextWriter& file, const Character5x7& character) {
  // classIndex must be below 11 unless it is negative; a negative index gives 'x' characters.
  file << ClassField(kClasses5x7, character.classIndex) << "\n";
  for (std::string_view row : character.rows) file << "\t\t" << row << "\n";
  progress::atBoundary();
}

void write5x7(TextWriter& file, std::span<const Character5x7> characters) {
  for (const auto& character : characters) write5x7(file, character);
}

// The image rows first, then the class field indented by two tabs.
void write8x8(TextWriter& file, std::span<const Character8x8> characters) {
  for (const auto& character : characters) {
    for (unsigned row : character.rows) {
      // Starts at the highest of the eight bits, so a row of 0x81 prints "10000001".
      for (unsigned bit = 0x80; bit != 0; bit >>= 1) file << ((row & bit) != 0 ? '1' : '0');
      file << "\n";
    }
    file << "\t\t" << ClassField(kClasses8x8, character.classIndex) << "\n";
    progress::atBoundary();
  }
}

// 5 * 7 = 35 image cells plus 11 class positions gives 46.
constexpr int kNeurons5x7 = 46;
// 8 * 8 = 64 image cells plus 10 class positions gives 74.
constexpr int kNeurons8x8 = 74;

// The advice shared by the three 8 x 8 headers, after each file's title.
constexpr std::string_view kAdvice8x8[] = {
    " Add your data at the end \n \n ",
    "Please set line breaker to\n",
    " line 2 starts at 8 \nline 3 starts at 16\nline 4 starts at 24\nline 5 starts at 32\n",
    "Please set symmetry to\nSymmetry starts at   0\nSymmetry ends at 63\nx-dimension is 8\n",
    "y-dimension is 8\n check x-translation symmetry\n check x-translation symmetry \n\n*\n\n",
};

// One 8 x 8 file: its title, the shared advice, the neuron count where the
// file has one, then the vectors.
int write8x8File(const std::string& name, std::string_view title, std::span<const Character8x8> characters,
                 bool withCount) {
  WholeFile file(name);
  if (!file.isOpen()) return 1;
  file << " * \n 8 x8 Character Recognition\n  " << title << " \n ";
  WritePieces(file, kAdvice8x8);
  // Only the recognition file omits the count.
  if (withCount) file << kNeurons8x8 << "\n\n";
  write8x8(file, characters);
  return file.close() ? 0 : 1;
}

}  // namespace

int GenerateCharacter5x7Trn() {
  WholeFile file(engineSettings.trainingFileName);
  if (!file.isOpen()) return 1;
  file << " * \n Character Recognition Training  \n " << " Add your data at the end \n *\n " << "\n\n"
       << kNeurons5x7 << "\n\n";
  // The first repeat writes entries up to repeatLast, the second writes repeatFirst through
  // repeatLast again, and the third writes everything after. With repeatFirst 2 and repeatLast 4,
  // the order is 0 to 4, then 2 to 4, then 5 onward.
  const std::span<const Character5x7> table = examples::data::kCharacter5x7Training;
  const std::size_t repeatFirst = examples::data::kCharacter5x7RepeatFirst;
  const std::size_t repeatEnd = examples::data::kCharacter5x7RepeatLast + 1;
  write5x7(file, table.first(repeatEnd));
  write5x7(file, table.subspan(repeatFirst, repeatEnd - repeatFirst));
  write5x7(file, table.subspan(repeatEnd));
  return file.close() ? 0 : 1;
}

int GenerateCharacter5x7Rtn() {
  WholeFile file(engineSettings.retrainingFileName);
  if (!file.isOpen()) return 1;
  // The literal 46 matches kNeurons5x7.
  file << " * \n Character Recognition : ReTraining\n * \n\n46 \n\n";
  write5x7(file, examples::data::kCharacter5x7Retraining);
  return file.close() ? 0 : 1;
}

int GenerateCharacter5x7Rec() {
  WholeFile file(engineSettings.recognitionFileName);
  if (!file.isOpen()) return 1;
  // No neuron count, as for every recognition file here.
  file << " *\nCharacter Recognition : Recognition\n*\n\n";
  write5x7(file, examples::data::kCharacter5x7Recognition);
  return file.close() ? 0 : 1;
}

int GenerateCharacter8x8Trn() {
  return write8x8File(engineSettings.trainingFileName, "Training Data File", examples::data::kCharacter8x8Training,
                      true);
}

int GenerateCharacter8x8Rtn() {
  return write8x8File(engineSettings.retrainingFileName, "Retraining Data File",
                      examples::data::kCharacter8x8Retraining, true);
}

int GenerateCharacter8x8Rec() {
  return write8x8File(engineSettings.recognitionFileName, "Recognition Data File",
                      examples::data::kCharacter8x8Recognition, false);
}
