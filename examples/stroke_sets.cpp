#include "examples/stroke_sets.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "engine/store/random_generator.h"
#include "engine/files/whole_file.h"
#include "examples/text_pieces.h"
#include "examples/stroke_images.h"
#include "progress/work_progress.h"

namespace {

using examples::StrokeStyle;
using Texts = std::initializer_list<std::string_view>;

// One stroke set: image width, number of strokes, and the class field (one
// position per combination and more, 0 for none) that precedes the image.
struct StrokeSet {
  int width;
  int bits;
  int classPositions;

  int imageCells() const { return width * width; }
  int neurons() const { return classPositions + imageCells(); }
  unsigned combinations() const { return 1u << bits; }
};

constexpr StrokeSet kSet1023{19, 10, 1026};
constexpr StrokeSet kSet4095{19, 12, 4104};
constexpr StrokeSet kSet127{32, 7, 128};
constexpr StrokeSet kRetrieval{32, 10, 0};

// The next draw of the shared sequence, modulo m.
int draw(int m) { return engine::randomNext() % m; }

// One vector, assembled and written: the class field (if any) in lines of
// the image width and an empty line, then the image rows, then two empty
// lines; a leading line break where the file asks for one.
class StrokeVector {
 public:
  StrokeVector(const StrokeSet& set, char classCharacter)
      : set_(set),
        classField_(static_cast<std::size_t>(set.classPositions), classCharacter),
        image_(static_cast<std::size_t>(set.imageCells()), '0') {}

  std::string& image() { return image_; }

  void setClass(unsigned c) { classField_[c] = '1'; }

  // Noise: `count` draws of a cell below `cells`, each set to '1'.
  void addNoise(int count, int cells) {
    for (int i = 0; i < count; ++i) image_[static_cast<std::size_t>(draw(cells))] = '1';
  }

  void write(TextWriter& file, bool leadingBreak) const {
    const auto width = static_cast<std::size_t>(set_.width);
    if (leadingBreak) file << "\n";
    if (!classField_.empty()) {
      for (std::size_t at = 0; at < classField_.size(); at += width)
        file << std::string_view(classField_).substr(at, width) << "\n";
      file << "\n";
    }
    for (std::size_t at = 0; at < image_.size(); at += width)
      file << std::string_view(image_).substr(at, width) << "\n";
    file << "\n\n";
    progress::atBoundary();
  }

 private:
  StrokeSet set_;
  std::string classField_;
  std::string image_;
};

// The shift of a shifted set's vector: dx from -6 to 4 drawn first, then dy
// from -3 to 6.
int drawShift(int width) {
  const int dx = draw(11) - 6;
  const int dy = draw(10) - 3;
  return width * dy + dx;
}

// Training and retraining vectors of a character set: combinations first to
// last, each with its class.
int writeClassVectors(const std::string& name, Texts header, const StrokeSet& set, unsigned first,
                      unsigned last, StrokeStyle style) {
  WholeFile file(name);
  if (!file.isOpen()) return 1;
  WritePieces(file, header);
  file << set.neurons() << "\n\n";
  for (unsigned c = first; c <= last; ++c) {
    StrokeVector vector(set, '0');
    examples::setStrokes(vector.image(), set.width, c, set.bits, style, 0);
    vector.setClass(c);
    vector.write(file, false);
  }
  return file.close() ? 0 : 1;
}

int writeTraining(Texts header, const StrokeSet& set) {
  return writeClassVectors(engineSettings.trainingFileName, header, set, 1, set.combinations() - 1,
                           StrokeStyle::standard);
}

int writeRetraining(Texts header, const StrokeSet& set, StrokeStyle style) {
  return writeClassVectors(engineSettings.retrainingFileName, header, set, 1, 3, style);
}

// Recognition of the 19 x 19 sets: each combination chosen with chance 1/200,
// combination 0 never written; one to ten noise cells among the first 357.
int writeNoisyRecognition(Texts header, const StrokeSet& set) {
  WholeFile file(engineSettings.recognitionFileName);
  if (!file.isOpen()) return 1;
  WritePieces(file, header);
  for (unsigned c = 0; c < set.combinations(); ++c) {
    if (draw(200) != 0 || c == 0) continue;
    StrokeVector vector(set, 'x');
    vector.addNoise(draw(10) + 1, 357);
    examples::setStrokes(vector.image(), set.width, c, set.bits, StrokeStyle::standard, 0);
    vector.write(file, false);
  }
  return file.close() ? 0 : 1;
}

constexpr std::string_view kAddAtEnd = " Add your data at the end \n \n ";
constexpr std::string_view kSetLineBreaker = "Please set line breaker to\n";
constexpr std::string_view kLineStarts19 =
    "line 2 starts at 19 \nline 3 starts at 38\nline 4 starts at 57\nline 5 starts at 76\n";
constexpr std::string_view kLineStarts32 =
    " line 2 starts at 32 \nline 3 starts at 64\nline 4 starts at 96\nline 5 starts at 128\n";
constexpr std::string_view kSymmetryEnd19 =
    "y-dimension is 19\n check x-translation symmetry\n check x-translation symmetry \n\n*\n\n";
constexpr std::string_view kSymmetryEnd32 =
    "y-dimension is 32\n check x-translation symmetry\n check x-translation symmetry \n\n*\n\n";
constexpr std::string_view kTitle19Retraining = " * \n 19 x 19  Character Recognition\n  Retraining Data File \n ";
constexpr std::string_view kTitle19Recognition = " * \n 19 x 19  Character Recognition\n  Recognition Data File \n ";
constexpr std::string_view kRecognition19End = " Add your data at the end \n  * \n ";
constexpr std::string_view kCommentEnd = "\n*\n\n";

// What the retrieval training and retraining headers say after their titles.
constexpr std::string_view kRetrievalAdvice[] = {
    " Add your data at the end or replace this training file\n \n ",
    kSetLineBreaker,
    kLineStarts32,
    "Please set symmetry to\nSymmetry starts at   0\nSymmetry ends at 1023\n x-dimension is 32\n",
    kSymmetryEnd32,
};

// Retrieval training and retraining: each combination, 0 included, chosen
// with chance 1/350 and shifted.
int writeRetrievalSamples(const std::string& name, std::string_view title) {
  WholeFile file(name);
  if (!file.isOpen()) return 1;
  file << title;
  WritePieces(file, kRetrievalAdvice);
  file << kRetrieval.neurons() << "\n\n";
  for (unsigned c = 0; c < kRetrieval.combinations(); ++c) {
    if (draw(350) != 0) continue;
    StrokeVector vector(kRetrieval, '0');
    const int shift = drawShift(kRetrieval.width);
    examples::setStrokes(vector.image(), kRetrieval.width, c, kRetrieval.bits, StrokeStyle::standard, shift);
    vector.write(file, false);
  }
  return file.close() ? 0 : 1;
}

}  // namespace

int GenerateStroke1023Trn() {
  return writeTraining({" * \n 19 x 19  Character Recognition\n  Training Data File \n ", kAddAtEnd, kSetLineBreaker,
                        kLineStarts19,
                        "Please set symmetry to\nSymmetry starts at  1026 \nSymmetry ends at 1386\n x-dimension is 19\n",
                        kSymmetryEnd19},
                       kSet1023);
}

int GenerateStroke1023Rtn() {
  return writeRetraining({kTitle19Retraining, kAddAtEnd, kCommentEnd}, kSet1023, StrokeStyle::standard);
}

int GenerateStroke1023Rec() { return writeNoisyRecognition({kTitle19Recognition, kRecognition19End}, kSet1023); }

int GenerateStroke4095Trn() {
  return writeTraining({" * \n 4095 classes 19 x 19  Character Recognition\n  Training Data File \n ", kAddAtEnd,
                        kSetLineBreaker, kLineStarts19,
                        "Please set symmetry to\nSymmetry starts at  4104 \nSymmetry ends at 4464\n x-dimension is 19\n",
                        kSymmetryEnd19},
                       kSet4095);
}

int GenerateStroke4095Rtn() {
  return writeRetraining({kTitle19Retraining, kAddAtEnd, kCommentEnd}, kSet4095, StrokeStyle::standard);
}

int GenerateStroke4095Rec() { return writeNoisyRecognition({kTitle19Recognition, kRecognition19End}, kSet4095); }

int GenerateStroke127Trn() {
  return writeTraining({" * \n 32 x 32 Character Recognition\n  Training Data File \n ", kAddAtEnd, kSetLineBreaker,
                        kLineStarts32,
                        "Please set symmetry to\nSymmetry starts at   128\nSymmetry ends at 1151\n x-dimension is 32\n",
                        kSymmetryEnd32},
                       kSet127);
}

int GenerateStroke127Rtn() {
  return writeRetraining({" * \n 32 x 32 Character Recognition\n  Reraining Data File \n ", kAddAtEnd, kCommentEnd},
                         kSet127, StrokeStyle::plainBars);
}

// Each combination, 0 included, chosen with chance 1/24, shifted and drawn
// with thick strokes.
int GenerateStroke127Rec() {
  WholeFile file(engineSettings.recognitionFileName);
  if (!file.isOpen()) return 1;
  WritePieces(file, Texts{" * \n 32 x 32 Character Recognition\n  Training Data File \n ", kAddAtEnd, " \n*\n\n"});
  for (unsigned c = 0; c < kSet127.combinations(); ++c) {
    if (draw(24) != 0) continue;
    StrokeVector vector(kSet127, 'x');
    const int shift = drawShift(kSet127.width);
    examples::setStrokes(vector.image(), kSet127.width, c, kSet127.bits, StrokeStyle::thick, shift);
    vector.write(file, false);
  }
  return file.close() ? 0 : 1;
}

int GenerateRetrievalTrn() {
  return writeRetrievalSamples(
      engineSettings.trainingFileName,
      " * \n 32 x 32 Character Image Retrieval   \n  Training Data File (Look for images like these)\n ");
}

int GenerateRetrievalRtn() {
  return writeRetrievalSamples(
      engineSettings.retrainingFileName,
      " * \n 32 x 32 Character Image Retrieval   \n  Retraining Data File (Also look for images like these)\n ");
}

// Every non-empty combination, with one to twenty noise cells among the first
// 1021 and a shift; no class field, and each vector opens with a line break.
int GenerateRetrievalRec() {
  WholeFile file(engineSettings.recognitionFileName);
  if (!file.isOpen()) return 1;
  file << " * \n 32 x 32 Character Image Retrieval \n  Recognition Data File \n "
       << " Add your data at the end \n \n *";
  for (unsigned c = 1; c < kRetrieval.combinations(); ++c) {
    StrokeVector vector(kRetrieval, '0');
    vector.addNoise(draw(20) + 1, 1021);
    const int shift = drawShift(kRetrieval.width);
    examples::setStrokes(vector.image(), kRetrieval.width, c, kRetrieval.bits, StrokeStyle::standard, shift);
    vector.write(file, true);
  }
  return file.close() ? 0 : 1;
}
