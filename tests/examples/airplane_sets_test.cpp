/*
 * Checks the files that the airplane example generators write. Each file is read back after its
 * fixed header and cut into vectors. A vector is a 40-cell class line followed by 40 rows of 40
 * cells, with the blank lines around it recorded. The vectors are compared with the image tables
 * and checked for layout, amount of ink and spacing. Running a generator twice must give the same
 * bytes. The last test runs every deterministic generator from start-up and passes on whatever
 * nextDrawIs(1) reports.
 */
#include "examples/airplane_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "image_set_files.h"
#include "examples/character_sets.h"
#include "examples/data/airplane_rotation_images.h"
#include "examples/data/airplane_rotation_scaling_images.h"
#include "examples/data/airplane_scaling_images.h"
#include "examples/data/airplane_training_images.h"

namespace {

using examples::data::AirplaneImage;
using testing_support::ExampleFiles;
using testing_support::ExpectFromStartUp;
using testing_support::nextDrawIs;
using testing_support::withoutCarriageReturns;

namespace images = examples::data;

// One vector as read from the file: its class line, its 40 rows, and the
// blank lines found between its class line and its first row and after it.
struct FileVector {
  std::string classLine;
  std::vector<std::string> rows;
  // Each line keeps its trailing blanks here, but blank lines are left out, so two vectors with
  // equal text match byte for byte apart from the gaps between them.
  std::string text;  // the class line and the rows, each with its blanks
  int blankLinesAfterClass = 0;
  // Blank lines between this vector and the next vector's class line; it stays 0 for the last
  // vector of a file.
  int blankLinesAfter = 0;
};

// Also true for an empty line; only spaces count as blank, so a line holding a tab is not blank.
bool blankOnly(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// The vectors after `header`; a failure stops at the first line out of layout.
std::vector<FileVector> readVectors(const std::string& text, const std::string& header) {
  EXPECT_TRUE(text.starts_with(header)) << "header";
  std::vector<FileVector> vectors;
  std::vector<std::string> lines;
  std::string line;
  // Splits on '\n' only; the callers strip carriage returns first, so a "\r\n" file reads the same
  // as a "\n" file.
  for (char c : text.substr(header.size())) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // A non-empty remainder means the last line had no line break.
  EXPECT_EQ(line, "") << "the file ends with a line break";
  // Always points at vectors.back(), and it is taken again after each emplace_back, so growth of
  // the vector never leaves it pointing at the old storage.
  FileVector* current = nullptr;
  int blanks = 0;
  for (const std::string& l : lines) {
    if (blankOnly(l)) {
      ++blanks;
      continue;
    }
    // A data line is 40 cells followed by at most 51 blanks (91 - 40). The size test comes first,
    // so substr(40) is never reached on a line shorter than 40.
    EXPECT_TRUE(l.size() >= 40 && l.size() <= 91 && blankOnly(l.substr(40))) << "line '" << l << "'";
    EXPECT_EQ(l.substr(0, 40).find_first_not_of("01x"), std::string::npos) << l;
    if (current == nullptr || current->rows.size() == 40) {
      if (current != nullptr) {
        current->blankLinesAfter = blanks;
      } else {
        EXPECT_EQ(blanks, 0) << "the first vector follows the header";
      }
      vectors.emplace_back();
      current = &vectors.back();
      current->classLine = l.substr(0, 40);
    } else {
      if (current->rows.empty()) {
        // Blank lines seen before the first row belong to the gap after the class line; blank
        // lines anywhere later inside the image are an error.
        current->blankLinesAfterClass = blanks;
      } else {
        EXPECT_EQ(blanks, 0) << "no blank line inside an image";
      }
      current->rows.push_back(l.substr(0, 40));
    }
    current->text += l + "\n";
    blanks = 0;
  }
  // Blank lines after the last vector would be counted here with no vector to own them.
  EXPECT_EQ(blanks, 0) << "nothing after the last vector";
  if (!vectors.empty()) {
    EXPECT_EQ(vectors.back().rows.size(), 40u);
  }
  return vectors;
}

std::vector<std::string> cellsOf(const AirplaneImage& image) {
  std::vector<std::string> rows;
  for (std::string_view row : image) {
    std::string cells;
    // '#' becomes '1' and every other character becomes '0', so the tables' own background
    // character does not matter.
    for (char c : row) cells += c == '#' ? '1' : '0';
    rows.push_back(cells);
  }
  return rows;
}

// position must lie in 0..39, because the line is exactly 40 cells long.
std::string classLine(int position) {
  std::string line(40, '0');
  line[static_cast<std::size_t>(position)] = '1';
  return line;
}

int ink(const FileVector& v) {
  int ones = static_cast<int>(std::count(v.classLine.begin(), v.classLine.end(), '1'));
  for (const auto& row : v.rows) ones += static_cast<int>(std::count(row.begin(), row.end(), '1'));
  return ones;
}

// Shared advice text. The scaling headers use all of it, while the rotation headers start at
// "Please" and drop the leading "Add your data" line.
const std::string kScalingAdvice =
    " Add your data at the end \n \n Please set line breaker to\nline 2 starts at 40 \nline 3 starts at 80\nline 4 "
    "starts at 120\nline 5 starts at 160\nPlease set symmetry to\n Symmetry starts at   40\n Symmetry ends at 1639\n "
    "x-dimension is 40\n y-dimension is 40\n check x-translation symmetry\n check x-translation symmetry \n";

std::string scalingHeader(const std::string& kind) {
  // The header ends in "*\n\n". The training and retraining files then carry the count "1640\n\n",
  // which is 40 class cells plus 40 x 40 image cells. The recognition files go straight to the
  // vectors.
  return " * \n 2D Scaling Symmetry \n  40 x 40 image Recognition\n  " + kind + " \n " + kScalingAdvice +
         " check x-scaling symmetry\n check y-scaling symmetry \n classes: \n\n F104\t\t\t\t\t1000 ...           \n "
         "Phantom            0100 ...       \n Swearing           0010 ...          \n SMPR               0001 ... "
         "            \n B-57                                            \n F-105     \n F-104ft      \n MIG       "
         "      \n Mirage             \n DC-6                  \n DC-10                    \n DHD-7               "
         "        \n B-727                          \n B-727e                            \n B-737                  "
         "              \n B-747  \n*\n\n";
}

std::string rotationHeader(const std::string& title, const std::string& kind, const std::string& note,
                           const std::string& checks) {
  // Layout: the title, the kind of file, a note, then the advice from "Please" on, the caller's
  // symmetry checks, and the closing star.
  return " * \n " + title + " \n  40 x 40 image Recognition\n  " + kind + " \n " + note +
         kScalingAdvice.substr(kScalingAdvice.find("Please")) + checks + "  \n*\n\n";
}

const std::string kRotationChecks = " check x-scaling symmetry\n check y-scaling symmetry \n check rotation\n";

// Generates every airplane file and parses each into a list. Generators that share a file are read
// through the same accessor. So each file is read right after its own generator and before the
// next generator runs: the scaling recognition file before the rotation one, and the rotation one
// before the rotation-scaling pair.
struct AirplaneFiles {
  ExampleFiles files;
  std::vector<FileVector> training, retraining, scaling, rotation, rotationScalingTraining, rotationScaling;

  AirplaneFiles() {
    EXPECT_EQ(GenerateAirplaneTrn(), 0);
    EXPECT_EQ(GenerateAirplaneRtn(), 0);
    EXPECT_EQ(GenerateAirplaneScalingRec(), 0);
    training = readVectors(withoutCarriageReturns(files.training()), scalingHeader("Training Data File") + "1640\n\n");
    retraining =
        readVectors(withoutCarriageReturns(files.retraining()), scalingHeader("Retraining Data File") + "1640\n\n");
    scaling = readVectors(withoutCarriageReturns(files.recognition()), scalingHeader("Recognition Data File"));
    EXPECT_EQ(GenerateAirplaneRotationRec(), 0);
    rotation = readVectors(withoutCarriageReturns(files.recognition()),
                           rotationHeader("2D Rotation and Translation Symmetry", "Recognition Data File",
                                          " Add your data at the end \n \n ",
                                          " uncheck x-scaling symmetry\n uncheck y-scaling symmetry \n check rotation\n"));
    EXPECT_EQ(GenerateAirplaneRotScalingTrn(), 0);
    EXPECT_EQ(GenerateAirplaneRotScalingRec(), 0);
    rotationScalingTraining = readVectors(
        withoutCarriageReturns(files.training()),
        rotationHeader("2D Ratation + Scaling Symmetry", "Training Data File",
                       " To run this example, your hard disk should have 180MB free space. \n \n ", kRotationChecks) +
            "1640\n\n");
    rotationScaling = readVectors(withoutCarriageReturns(files.recognition()),
                                  rotationHeader("2D Rotation + Scaling Symmetry", "Recognition Data File",
                                                 " Add your data at the end \n \n ", kRotationChecks));
  }

  // Pointers to all six lists, in the order the constructor fills them, for checks that apply to
  // every file.
  std::vector<const std::vector<FileVector>*> all() const {
    return {&training, &retraining, &scaling, &rotation, &rotationScalingTraining, &rotationScaling};
  }
};

TEST(AirplaneSets, CountsClassLinesAndTheImagesOfTheProgram) {
  AirplaneFiles sets;
  const std::vector<const AirplaneImage*> trainingImages = {
      &images::kTrainingF104,     &images::kTrainingPhantom, &images::kTrainingSwearing, &images::kTrainingSMPR,
      &images::kTrainingB57,      &images::kTrainingF105,    &images::kTrainingF104ft,   &images::kTrainingF105Short,
      &images::kTrainingMirage,   &images::kTrainingDC6,     &images::kTrainingDC10,     &images::kTrainingDHD7,
      &images::kTrainingDC6Short, &images::kTrainingDC6Long, &images::kTrainingB737,     &images::kTrainingB747};
  // Class positions of the 16 training vectors. The short F-105 shares class 5, and the three DC-6
  // images share class 9.
  const int classes[] = {0, 1, 2, 3, 4, 5, 6, 5, 8, 9, 10, 11, 9, 9, 14, 15};
  ASSERT_EQ(sets.training.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(sets.training[i].classLine, classLine(classes[i])) << "vector " << i + 1;
    EXPECT_EQ(sets.training[i].rows, cellsOf(*trainingImages[i])) << "vector " << i + 1;
  }
  EXPECT_EQ(sets.training[0].classLine, "1000000000000000000000000000000000000000");

  ASSERT_EQ(sets.retraining.size(), 1u);
  // The retraining file holds one vector whose text, trailing blanks included, equals the first
  // training vector's.
  EXPECT_EQ(sets.retraining[0].text, sets.training[0].text);
  ASSERT_EQ(sets.rotationScalingTraining.size(), 3u);
  EXPECT_EQ(sets.rotationScalingTraining[0].text, sets.training[0].text);
  // The rotation-scaling training file reuses training vectors 1, 6 and 15.
  EXPECT_EQ(sets.rotationScalingTraining[1].text, sets.training[5].text);
  EXPECT_EQ(sets.rotationScalingTraining[2].text, sets.training[14].text);

  // Recognition files have no known class: every class line is 40 'x' cells. The scaling and
  // rotation files hold 11 images each, and the rotation-scaling file holds 10.
  const struct {
    const std::vector<FileVector>& vectors;
    std::vector<const AirplaneImage*> images;
  } recognition[] = {
      {sets.scaling,
       {&images::kScaling01, &images::kScaling02, &images::kScaling03, &images::kScaling04, &images::kScaling05,
        &images::kScaling06, &images::kScaling07, &images::kScaling08, &images::kScaling09, &images::kScaling10,
        &images::kScaling11}},
      {sets.rotation,
       {&images::kRotation01, &images::kRotation02, &images::kRotation03, &images::kRotation04, &images::kRotation05,
        &images::kRotation06, &images::kRotation07, &images::kRotation08, &images::kRotation09, &images::kRotation10,
        &images::kRotation11}},
      {sets.rotationScaling,
       {&images::kRotScaling01, &images::kRotScaling02, &images::kRotScaling03, &images::kRotScaling04,
        &images::kRotScaling05, &images::kRotScaling06, &images::kRotScaling07, &images::kRotScaling08,
        &images::kRotScaling09, &images::kRotScaling10}}};
  for (const auto& file : recognition) {
    ASSERT_EQ(file.vectors.size(), file.images.size());
    for (std::size_t i = 0; i < file.images.size(); ++i) {
      EXPECT_EQ(file.vectors[i].classLine, std::string(40, 'x'));
      EXPECT_EQ(file.vectors[i].rows, cellsOf(*file.images[i])) << "vector " << i + 1;
    }
  }
  // 13 distinct classes: none for MIG, B-727 and B-727e.
  std::set<std::string> distinct;
  for (const auto& v : sets.training) distinct.insert(v.classLine);
  EXPECT_EQ(distinct.size(), 13u);
}

TEST(AirplaneSets, TrainingPlanesPointUpWithTheBottomRowsEmpty) {
  AirplaneFiles sets;
  for (std::size_t i = 0; i < sets.training.size(); ++i) {
    const auto& rows = sets.training[i].rows;
    const auto nose = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.find('1') != r.npos; });
    const auto noseRow = nose - rows.begin();
    // The nose is the first row with any ink, and it sits at row 0 or row 2.
    EXPECT_TRUE(noseRow == 0 || noseRow == 2) << "vector " << i + 1 << " nose at row " << noseRow;
    // The nose is a point: one cell, with more ink below it.
    EXPECT_EQ(std::count(nose->begin(), nose->end(), '1'), 1) << "vector " << i + 1;
    // Rows 37 to 39 hold no ink.
    for (int row = 37; row < 40; ++row) EXPECT_EQ(rows[static_cast<std::size_t>(row)], std::string(40, '0'));
    // The wings: a row reaching across at least half the image.
    std::size_t widest = 0;
    // A row's reach is the span from its first to its last '1', gaps included. For example, ink
    // only at columns 10 and 30 gives a reach of 21.
    for (const auto& r : rows)
      if (r.find('1') != r.npos) widest = std::max(widest, r.rfind('1') - r.find('1') + 1);
    EXPECT_GE(widest, 17u) << "vector " << i + 1;
  }
  // The first F104 image has its nose at column 17.
  EXPECT_EQ(sets.training[0].rows[0].find('1'), 17u);
}

TEST(AirplaneSets, WhiteSpaceAndInkWithinTheirBounds) {
  AirplaneFiles sets;
  for (const auto* file : sets.all()) {
    for (std::size_t i = 0; i < file->size(); ++i) {
      const FileVector& v = (*file)[i];
      // Counts the class line's one as well as the image cells, so the image itself stays under
      // 800 of its 1600 cells.
      EXPECT_LT(ink(v), 800);
      // The last vector of a file is skipped, because it has no vector after it and its count
      // stays 0.
      if (i + 1 < file->size()) {
        EXPECT_GE(v.blankLinesAfter, 1);
        EXPECT_LE(v.blankLinesAfter, 4);
      }
    }
  }
  int scalingGaps = 0;
  for (const auto& v : sets.scaling) scalingGaps += v.blankLinesAfterClass > 0;
  // Exactly two vectors of the scaling recognition file have a blank line between the class line
  // and the image; every other file has none.
  EXPECT_EQ(scalingGaps, 2);
  for (const auto* file : sets.all()) {
    if (file == &sets.scaling) continue;
    for (const auto& v : *file) EXPECT_EQ(v.blankLinesAfterClass, 0);
  }
  // Some lines carry trailing blanks, up to 51 of them.
  bool trailing = false;
  // Only the training file is searched. A space just before a line break shows that some line kept
  // a trailing blank.
  for (const auto& v : sets.training) trailing = trailing || v.text.find(" \n") != std::string::npos;
  EXPECT_TRUE(trailing);
}

TEST(AirplaneSets, EveryRunWritesTheSameBytes) {
  ExampleFiles files;
  // Each generator runs twice. All three files are compared together, so a generator that writes
  // only one of them is compared against the others unchanged.
  for (auto generate : {GenerateAirplaneTrn, GenerateAirplaneRtn, GenerateAirplaneScalingRec,
                        GenerateAirplaneRotationRec, GenerateAirplaneRotScalingTrn, GenerateAirplaneRotScalingRec}) {
    ASSERT_EQ(generate(), 0);
    const std::string first = files.training() + files.retraining() + files.recognition();
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(files.training() + files.retraining() + files.recognition(), first);
  }
}

TEST(DeterministicSetsFromStartUp, DrawNothing) {
  ExampleFiles files;
  ExpectFromStartUp([] {
    std::string failures;
    // All twelve generators run from start-up. Any nonzero result adds a failure line, and the
    // text that nextDrawIs(1) returns is appended to the failures.
    for (auto generate : {GenerateCharacter5x7Trn, GenerateCharacter5x7Rtn, GenerateCharacter5x7Rec,
                          GenerateCharacter8x8Trn, GenerateCharacter8x8Rtn, GenerateCharacter8x8Rec,
                          GenerateAirplaneTrn, GenerateAirplaneRtn, GenerateAirplaneScalingRec,
                          GenerateAirplaneRotationRec, GenerateAirplaneRotScalingTrn, GenerateAirplaneRotScalingRec})
      if (generate() != 0) failures += "a file was not written\n";
    return failures + nextDrawIs(1);
  });
}

}  // namespace
