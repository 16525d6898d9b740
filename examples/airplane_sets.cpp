/*
 * Writes the airplane example data files from the image tables. Each Generate function opens a
 * WholeFile under the current name of its kind and writes a header through a lambda that picks the
 * scaling or rotation layout. Training files then add the neuron count. Every file then gets its
 * vectors, each a class line followed by the 40 image rows. The spacing of blanks and blank lines
 * around each vector comes from its table entry, and a progress boundary follows every vector. A
 * file returns 0 only when it opened and closed successfully.
 */
#include "examples/airplane_sets.h"

#include <span>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "examples/class_field.h"
#include "examples/data/airplane_rotation_images.h"
#include "examples/data/airplane_rotation_scaling_images.h"
#include "examples/data/airplane_scaling_images.h"
#include "examples/data/airplane_training_images.h"
#include "engine/files/whole_file.h"
#include "examples/text_pieces.h"
#include "progress/work_progress.h"

namespace {

using examples::data::AirplaneImage;

// 40 class positions plus the 40 x 40 image: 40 + 1600 = 1640, which is why the symmetry advice
// has the segment running from 40 to 1639.
constexpr int kNeurons = 1640;
// Only sixteen classes are named, so indices 0 to 15 are used, and the rest of the 40-position
// line stays '0'.
constexpr std::size_t kClassLineLength = 40;
// ClassField turns a negative index into 40 'x' characters.
constexpr int kRecognitionClass = -1;  // a class line of 'x' for the engine to fill

// One vector as the file lays it out: the class line, the 40 image rows, and
// the blanks and blank lines around them, which every reader skips.
struct AirplaneVector {
  // Not owned; it points into the static image tables.
  const AirplaneImage* image;
  int classIndex;
  int trailingBlanks;        // after the class line and after each image row
  int blankLinesAfterClass;  // between the class line and the first row
  int blankLinesAfter;       // before the next vector
};

// A blank line still holds two blanks before its newline.
constexpr std::string_view kBlankLine = "  \n";

// A count of zero or less writes nothing.
void writeBlanks(TextWriter& file, int count) {
  for (int i = 0; i < count; ++i) file << ' ';
}

// Writes only the vector itself; the blank lines that follow it are written by writeVectors before
// the next vector.
void writeVector(TextWriter& file, const AirplaneVector& vector) {
  file << ClassField(kClassLineLength, vector.classIndex);
  writeBlanks(file, vector.trailingBlanks);
  file << "\n";
  for (int i = 0; i < vector.blankLinesAfterClass; ++i) file << kBlankLine;
  // The row count and each row's width come from the image data, with 40 rows fixed by
  // AirplaneImage. Any character other than '#' becomes '0'.
  for (std::string_view row : *vector.image) {
    for (char cell : row) file << (cell == '#' ? '1' : '0');
    writeBlanks(file, vector.trailingBlanks);
    file << "\n";
  }
}

// Writes a vector's blankLinesAfter only when another vector follows, so the file ends right after
// the last vector's final row.
void writeVectors(TextWriter& file, std::span<const AirplaneVector> vectors) {
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    if (i > 0) {
      for (int line = 0; line < vectors[i - 1].blankLinesAfter; ++line) file << kBlankLine;
    }
    writeVector(file, vectors[i]);
    // Placed after a whole vector so that a boundary never falls inside one.
    progress::atBoundary();
  }
}

namespace images = examples::data;

// Vector i carries class i - 1, except vectors 8, 13 and 14 (a second F-105
// and two more DC-6): no vector for MIG, B-727 or B-727e.
constexpr AirplaneVector kTraining[] = {
    {&images::kTrainingF104, 0, 0, 0, 2},      {&images::kTrainingPhantom, 1, 1, 0, 2},
    {&images::kTrainingSwearing, 2, 0, 0, 2},  {&images::kTrainingSMPR, 3, 12, 0, 1},
    {&images::kTrainingB57, 4, 0, 0, 2},       {&images::kTrainingF105, 5, 3, 0, 3},
    {&images::kTrainingF104ft, 6, 0, 0, 2},    {&images::kTrainingF105Short, 5, 51, 0, 2},
    {&images::kTrainingMirage, 8, 0, 0, 2},    {&images::kTrainingDC6, 9, 2, 0, 4},
    {&images::kTrainingDC10, 10, 0, 0, 2},     {&images::kTrainingDHD7, 11, 7, 0, 2},
    {&images::kTrainingDC6Short, 9, 0, 0, 1},  {&images::kTrainingDC6Long, 9, 1, 0, 2},
    {&images::kTrainingB737, 14, 0, 0, 2},     {&images::kTrainingB747, 15, 20, 0, 2},
};

// Just the first training vector: the F104 image with class 0.
constexpr AirplaneVector kRetraining[] = {kTraining[0]};

// Training vectors 0, 5 and 14 of kTraining, which are F104 (class 0), F-105 (class 5) and B-737
// (class 14).
constexpr AirplaneVector kRotationScalingTraining[] = {kTraining[0], kTraining[5], kTraining[14]};

// Eleven images, each under a class line of 'x', with blank spacing that varies from vector to
// vector.
constexpr AirplaneVector kScalingRecognition[] = {
    {&images::kScaling01, kRecognitionClass, 0, 0, 2},  {&images::kScaling02, kRecognitionClass, 1, 0, 2},
    {&images::kScaling03, kRecognitionClass, 0, 0, 3},  {&images::kScaling04, kRecognitionClass, 0, 2, 2},
    {&images::kScaling05, kRecognitionClass, 9, 0, 2},  {&images::kScaling06, kRecognitionClass, 0, 0, 1},
    {&images::kScaling07, kRecognitionClass, 0, 0, 2},  {&images::kScaling08, kRecognitionClass, 4, 0, 2},
    {&images::kScaling09, kRecognitionClass, 0, 1, 4},  {&images::kScaling10, kRecognitionClass, 0, 0, 2},
    {&images::kScaling11, kRecognitionClass, 2, 0, 2},
};

// Eleven rotated images, all left for the engine to classify.
constexpr AirplaneVector kRotationRecognition[] = {
    {&images::kRotation01, kRecognitionClass, 0, 0, 2},  {&images::kRotation02, kRecognitionClass, 0, 0, 2},
    {&images::kRotation03, kRecognitionClass, 5, 0, 2},  {&images::kRotation04, kRecognitionClass, 0, 0, 1},
    {&images::kRotation05, kRecognitionClass, 0, 0, 2},  {&images::kRotation06, kRecognitionClass, 1, 0, 3},
    {&images::kRotation07, kRecognitionClass, 0, 0, 2},  {&images::kRotation08, kRecognitionClass, 0, 0, 2},
    {&images::kRotation09, kRecognitionClass, 30, 0, 2}, {&images::kRotation10, kRecognitionClass, 0, 0, 4},
    {&images::kRotation11, kRecognitionClass, 0, 0, 2},
};

// Ten images that are both rotated and scaled.
constexpr AirplaneVector kRotationScalingRecognition[] = {
    {&images::kRotScaling01, kRecognitionClass, 0, 0, 2}, {&images::kRotScaling02, kRecognitionClass, 3, 0, 2},
    {&images::kRotScaling03, kRecognitionClass, 0, 0, 2}, {&images::kRotScaling04, kRecognitionClass, 0, 0, 1},
    {&images::kRotScaling05, kRecognitionClass, 0, 0, 2}, {&images::kRotScaling06, kRecognitionClass, 8, 0, 3},
    {&images::kRotScaling07, kRecognitionClass, 0, 0, 2}, {&images::kRotScaling08, kRecognitionClass, 0, 0, 2},
    {&images::kRotScaling09, kRecognitionClass, 1, 0, 4}, {&images::kRotScaling10, kRecognitionClass, 0, 0, 2},
};

// Header advice shared by every airplane file: the line breaker and the
// symmetry segment to set.
constexpr std::string_view kSettingsAdvice[] = {
    "Please set line breaker to\n",
    "line 2 starts at 40 \nline 3 starts at 80\nline 4 starts at 120\nline 5 starts at 160\n",
    "Please set symmetry to\n Symmetry starts at   40\n Symmetry ends at 1639\n x-dimension is 40\n",
    " y-dimension is 40\n check x-translation symmetry\n check x-translation symmetry \n",
};

// Ends in " \n " so that the settings advice after it starts on a fresh line after a blank.
constexpr std::string_view kAddAtEnd = " Add your data at the end \n \n ";

// The names of the sixteen classes, by class position; the last closes the
// comment section.
constexpr std::string_view kClassList[] = {
    " F104\t\t\t\t\t1000 ...           \n",
    " Phantom            0100 ...       \n",
    " Swearing           0010 ...          \n",
    " SMPR               0001 ...             \n",
    " B-57                                            \n",
    " F-105     \n",
    " F-104ft      \n",
    " MIG             \n",
    " Mirage             \n",
    " DC-6                  \n",
    " DC-10                    \n",
    " DHD-7                       \n",
    " B-727                          \n",
    " B-727e                            \n",
    " B-737                                \n",
    " B-747  \n*\n\n",
};

// The header of the scaling test's files, which the rotation test's training
// and retraining files share.
void writeScalingHeader(TextWriter& file, std::string_view fileKind) {
  // The order is title, image size, file kind, the add-data note, the settings advice, the scaling
  // checks, and then the class list that closes the comment.
  file << " * \n 2D Scaling Symmetry \n " << " 40 x 40 image Recognition\n  " << fileKind << " \n "
       << kAddAtEnd;
  WritePieces(file, kSettingsAdvice);
  file << " check x-scaling symmetry\n check y-scaling symmetry \n" << " classes: \n\n";
  WritePieces(file, kClassList);
}

// The header of the rotation test's recognition file and of both rotation and
// scaling files.
void writeRotationHeader(TextWriter& file, std::string_view title, std::string_view fileKind,
                         std::string_view note, std::string_view scalingChecks) {
  // The note fills the slot where the scaling header puts kAddAtEnd. The rotation-plus-scaling
  // training file passes a disk-space note there instead.
  file << title << " 40 x 40 image Recognition\n  " << fileKind << " \n " << note;
  WritePieces(file, kSettingsAdvice);
  // Unlike the scaling header, no class list follows; the closing "*" line ends the comment here.
  file << scalingChecks << "  \n*\n\n";
}

// Shared by the rotation-plus-scaling training and recognition headers.
constexpr std::string_view kCheckScaling = " check x-scaling symmetry\n check y-scaling symmetry \n check rotation\n";

// writeHeader may be any callable that takes the file as a TextWriter. The neuron count and a
// blank line sit between the header and the vectors.
int writeTrainingFile(const std::string& name, std::span<const AirplaneVector> vectors, auto writeHeader) {
  WholeFile file(name);
  if (!file.isOpen()) return 1;
  writeHeader(file);
  file << kNeurons << "\n\n";
  writeVectors(file, vectors);
  return file.close() ? 0 : 1;
}

// Recognition files have no neuron count line and always go under recognitionFileName.
int writeRecognitionFile(std::span<const AirplaneVector> vectors, auto writeHeader) {
  WholeFile file(engineSettings.recognitionFileName);
  if (!file.isOpen()) return 1;
  writeHeader(file);
  writeVectors(file, vectors);
  return file.close() ? 0 : 1;
}

}  // namespace

// Sixteen vectors under the scaling header.
int GenerateAirplaneTrn() {
  return writeTrainingFile(engineSettings.trainingFileName, kTraining,
                           [](TextWriter& file) { writeScalingHeader(file, "Training Data File"); });
}

// One vector under the same scaling header, written to the retraining file name.
int GenerateAirplaneRtn() {
  return writeTrainingFile(engineSettings.retrainingFileName, kRetraining,
                           [](TextWriter& file) { writeScalingHeader(file, "Retraining Data File"); });
}

int GenerateAirplaneScalingRec() {
  return writeRecognitionFile(kScalingRecognition,
                              [](TextWriter& file) { writeScalingHeader(file, "Recognition Data File"); });
}

// Uses the rotation header with kAddAtEnd as its note, and its checks switch scaling off.
int GenerateAirplaneRotationRec() {
  return writeRecognitionFile(kRotationRecognition, [](TextWriter& file) {
    writeRotationHeader(file, " * \n 2D Rotation and Translation Symmetry \n ", "Recognition Data File", kAddAtEnd,
                        " uncheck x-scaling symmetry\n uncheck y-scaling symmetry \n check rotation\n");
  });
}

// Three vectors, with the disk-space note in place of kAddAtEnd.
int GenerateAirplaneRotScalingTrn() {
  return writeTrainingFile(engineSettings.trainingFileName, kRotationScalingTraining, [](TextWriter& file) {
    writeRotationHeader(file, " * \n 2D Ratation + Scaling Symmetry \n ", "Training Data File",
                        " To run this example, your hard disk should have 180MB free space. \n \n ", kCheckScaling);
  });
}

int GenerateAirplaneRotScalingRec() {
  return writeRecognitionFile(kRotationScalingRecognition, [](TextWriter& file) {
    writeRotationHeader(file, " * \n 2D Rotation + Scaling Symmetry \n ", "Recognition Data File", kAddAtEnd,
                        kCheckScaling);
  });
}
