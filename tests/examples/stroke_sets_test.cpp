/*
 * Tests the example image sets, whose vectors are a class field followed by a square image of
 * strokes chosen by the bits of a combination number. Expected images come from setStrokes itself
 * through strokeImage, so the StrokeSets cases check how generators lay out, select and shift
 * combinations, while the StrokeImages cases pin the stroke cells by number. ExampleFiles points
 * the engine's file names into a private directory for each case. The StartUp cases rerun in a
 * fresh process so the shared random sequence begins at its first draw, which fixes the
 * combinations a run chooses.
 */
#include "examples/stroke_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "image_set_files.h"
#include "examples/stroke_images.h"

namespace {

using examples::StrokeStyle;
using testing_support::ExampleFiles;
using testing_support::ExpectFromStartUp;
using testing_support::nextDrawIs;
using testing_support::onesOf;
using testing_support::vectorsOf;
using testing_support::withoutCarriageReturns;

// Renders combination c on a blank width-by-width grid of '0' characters; shift is a single cell
// offset, 32 dy + dx on the 32-wide grid, so one number moves rows and columns together.
std::string strokeImage(int width, unsigned c, int bits, StrokeStyle style, int shift) {
  std::string image(static_cast<std::size_t>(width * width), '0');
  examples::setStrokes(image, width, c, bits, style, shift);
  return image;
}

// Cell indices (row * width + column) of the rendered strokes, ascending because onesOf scans the
// image in order.
std::vector<int> strokeCells(int width, unsigned c, int bits, StrokeStyle style, int shift) {
  return onesOf(strokeImage(width, c, bits, style, shift));
}

// Failures of one noisy vector: its image holds the strokes of c and at most
// `noise` more cells.
std::string noisyImageHolds(const std::string& image, unsigned c, int bits, int noise) {
  // Compares against a 19-wide standard rendering with the caller's bit count; a missing stroke
  // cell fails at once, while each extra '1' outside the strokes counts as noise.
  const std::string strokes = strokeImage(19, c, bits, StrokeStyle::standard, 0);
  int extra = 0;
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (strokes[i] == '1' && image[i] != '1') return "strokes of " + std::to_string(c) + " missing\n";
    if (strokes[i] == '0' && image[i] == '1') ++extra;
  }
  // A vector with no extra cell fails too, so each must carry between 1 and noise added cells: 2
  // extra cells against a limit of 9 passes, 0 or 10 fail.
  if (extra < 1 || extra > noise) return "combination " + std::to_string(c) + " has " + std::to_string(extra) + " noise cells\n";
  return {};
}

std::string allOf(const std::string& field, char c) {
  // Empty when every character is c, including for an empty field; otherwise one failure line.
  return field.find_first_not_of(c) == std::string::npos ? "" : "the class field is not all '" + std::string(1, c) + "'\n";
}

TEST(StrokeSets, TrainingFilesHoldEveryCombinationWithItsClass) {
  ExampleFiles files;
  // 0 means the generator wrote its file; the missing-folder case expects 1 when it cannot.
  ASSERT_EQ(GenerateStroke1023Trn(), 0);
  // 1387 characters per vector: a 1026-character class field plus a 19 x 19 image of 361 cells.
  const auto vectors = vectorsOf(files.training(), true, 1387);
  // One training vector for each combination 1 to 1023, every nonzero 10-bit number.
  ASSERT_EQ(vectors.size(), 1023u);
  // The first vector: class 1, and stroke 0 (row 0, columns 1 to 8, and row 1, column 8).
  EXPECT_EQ(onesOf(vectors[0]), (std::vector<int>{1, 1026 + 1, 1026 + 2, 1026 + 3, 1026 + 4, 1026 + 5, 1026 + 6,
                                                  1026 + 7, 1026 + 8, 1026 + 27}));
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    // Vector i holds combination i + 1, so vector 0 is combination 1, whose only bit selects
    // stroke 0.
    const unsigned c = static_cast<unsigned>(i + 1);
    // The class field is one-hot: for combination 5 only index 5 is '1'.
    ASSERT_EQ(onesOf(vectors[i].substr(0, 1026)), std::vector<int>{static_cast<int>(c)});
    // 10 bits cover the combinations up to 1023 = 2^10 - 1.
    ASSERT_EQ(vectors[i].substr(1026), strokeImage(19, c, 10, StrokeStyle::standard, 0));
  }
  // The class field in 54 lines of 19, an empty line, 19 image lines, two empty lines.
  const std::string text = withoutCarriageReturns(files.training());
  // Skips the count and its two line breaks (6 characters) and takes the first vector's text: 54 *
  // 20 + 1 + 19 * 20 + 2 = 1463 = 73 * 20 + 3 characters.
  const std::string first = text.substr(text.find("1387\n\n") + 6, 73 * 20 + 3);
  std::string expected;
  // 54 lines of 19 are exactly the 1026 class characters.
  for (int line = 0; line < 54; ++line) expected += vectors[0].substr(line * 19, 19) + "\n";
  expected += "\n";
  for (int line = 0; line < 19; ++line) expected += vectors[0].substr(1026 + line * 19, 19) + "\n";
  EXPECT_EQ(first, expected + "\n\n");
}

// The vectors of a file after its count line, as written.
std::string afterCount(const std::string& text, int neurons) {
  // Searched in the raw text, so the count must be followed by CR LF CR LF; the first such
  // occurrence is taken.
  const std::string count = std::to_string(neurons) + "\r\n\r\n";
  return text.substr(text.find(count) + count.size());
}

// Every stroke and retrieval file opens with its header texts as given, then
// the count line where the file has one.
TEST(StrokeSets, EveryFileStartsWithItsHeader) {
  ExampleFiles files;
  // The pieces below are joined per file; each case compares only the first header.size()
  // characters after CR removal, so what follows the header is left to other tests.
  const std::string advice19 =
      " Add your data at the end \n \n Please set line breaker to\nline 2 starts at 19 \nline 3 starts at 38\n"
      "line 4 starts at 57\nline 5 starts at 76\nPlease set symmetry to\nSymmetry starts at  ";
  const std::string end19 =
      " x-dimension is 19\ny-dimension is 19\n check x-translation symmetry\n check x-translation symmetry \n\n*\n\n";
  const std::string lines32 =
      "Please set line breaker to\n line 2 starts at 32 \nline 3 starts at 64\nline 4 starts at 96\n"
      "line 5 starts at 128\nPlease set symmetry to\nSymmetry starts at   ";
  const std::string end32 =
      " x-dimension is 32\ny-dimension is 32\n check x-translation symmetry\n check x-translation symmetry \n\n*\n\n";
  const std::string retrievalAdvice =
      " Add your data at the end or replace this training file\n \n " + lines32 + "0\nSymmetry ends at 1023\n" + end32;
  const std::string title19 = " * \n 19 x 19  Character Recognition\n  ";
  const std::string title32 = " * \n 32 x 32 Character Recognition\n  ";
  const std::string addAtEnd = " Add your data at the end \n \n ";
  using Generator = int (*)();
  // Chooses which of the three engine file names the generator's output is read from.
  enum Kind { training, retraining, recognition };
  const struct {
    Generator generate;
    Kind kind;
    std::string header;
  } cases[] = {
      {GenerateStroke1023Trn, training,
       title19 + "Training Data File \n " + advice19 + "1026 \nSymmetry ends at 1386\n" + end19 + "1387\n\n"},
      {GenerateStroke1023Rtn, retraining, title19 + "Retraining Data File \n " + addAtEnd + "\n*\n\n1387\n\n"},
      {GenerateStroke1023Rec, recognition, title19 + "Recognition Data File \n  Add your data at the end \n  * \n "},
      {GenerateStroke4095Trn, training,
       " * \n 4095 classes 19 x 19  Character Recognition\n  Training Data File \n " + advice19 +
           "4104 \nSymmetry ends at 4464\n" + end19 + "4465\n\n"},
      {GenerateStroke4095Rtn, retraining, title19 + "Retraining Data File \n " + addAtEnd + "\n*\n\n4465\n\n"},
      {GenerateStroke4095Rec, recognition, title19 + "Recognition Data File \n  Add your data at the end \n  * \n "},
      {GenerateStroke127Trn, training,
       title32 + "Training Data File \n " + addAtEnd + lines32 + "128\nSymmetry ends at 1151\n" + end32 + "1152\n\n"},
      {GenerateStroke127Rtn, retraining, title32 + "Reraining Data File \n " + addAtEnd + "\n*\n\n1152\n\n"},
      {GenerateStroke127Rec, recognition, title32 + "Training Data File \n " + addAtEnd + " \n*\n\n"},
      {GenerateRetrievalTrn, training,
       " * \n 32 x 32 Character Image Retrieval   \n  Training Data File (Look for images like these)\n " +
           retrievalAdvice + "1024\n\n"},
      {GenerateRetrievalRtn, retraining,
       " * \n 32 x 32 Character Image Retrieval   \n  Retraining Data File (Also look for images like these)\n " +
           retrievalAdvice + "1024\n\n"},
      {GenerateRetrievalRec, recognition,
       " * \n 32 x 32 Character Image Retrieval \n  Recognition Data File \n  Add your data at the end \n \n *\n"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.generate(), 0);
    const std::string written = c.kind == training     ? files.training()
                                : c.kind == retraining ? files.retraining()
                                                       : files.recognition();
    // substr clamps its length, so a file shorter than its header fails by comparing unequal
    // instead of throwing.
    EXPECT_EQ(withoutCarriageReturns(written).substr(0, c.header.size()), c.header);
  }
}

TEST(StrokeSets, RetrainingFilesAreTheFirstThreeTrainingVectors) {
  ExampleFiles files;
  using Generator = int (*)();
  const struct {
    Generator training, retraining;
    int neurons;
    std::size_t trainingVectors;
  } sets[] = {{GenerateStroke1023Trn, GenerateStroke1023Rtn, 1387, 1023},
              {GenerateStroke4095Trn, GenerateStroke4095Rtn, 4465, 4095}};
  for (const auto& set : sets) {
    ASSERT_EQ(set.training(), 0);
    ASSERT_EQ(set.retraining(), 0);
    // Both texts start just after the count line, so header differences stay out of the
    // comparison.
    const std::string trained = afterCount(files.training(), set.neurons);
    const std::string retrained = afterCount(files.retraining(), set.neurons);
    // With every vector text the same length, the retraining body is 3 / trainingVectors of the
    // training body, e.g. 3 vector texts against 1023.
    EXPECT_EQ(retrained.size() * set.trainingVectors, 3 * trained.size());
    // The three are the first three training vectors, byte for byte including line breaks.
    EXPECT_EQ(retrained, trained.substr(0, retrained.size()));
    // Both sets share one 19 x 19 retraining header; only the count line differs.
    EXPECT_TRUE(withoutCarriageReturns(files.retraining())
                    .starts_with(" * \n 19 x 19  Character Recognition\n  Retraining Data File \n  Add your data at the "
                                 "end \n \n \n*\n\n" + std::to_string(set.neurons) + "\n\n"));
  }
}

TEST(StrokeSets, TheFourThousandClassTrainingFileIsTwentyMegabytes) {
  ExampleFiles files;
  ASSERT_EQ(GenerateStroke4095Trn(), 0);
  // 4941 characters per vector text: 216 class lines and 19 image lines of 19 characters, each
  // with CR LF, give 235 * 21 = 4935, plus one empty line between and two after; 4095 of them make
  // about 20 million bytes.
  EXPECT_EQ(afterCount(files.training(), 4465).size(), 4095u * 4941u);
}

TEST(StrokeSets, The127ClassRetrainingFileHasPlainBars) {
  ExampleFiles files;
  ASSERT_EQ(GenerateStroke127Rtn(), 0);
  // 1152 = 128 class characters + 32 * 32 image cells.
  const auto vectors = vectorsOf(files.retraining(), true, 1152);
  ASSERT_EQ(vectors.size(), 3u);
  std::vector<int> top, left;
  // Cell 135 is row 4, column 7 of the 32-wide image, so the top bar is row 4, columns 8 to 15,
  // and the left bar column 7, rows 5 to 12.
  for (int k = 1; k <= 8; ++k) top.push_back(128 + 135 + k);
  for (int k = 1; k <= 8; ++k) left.push_back(128 + 135 + 32 * k);
  std::vector<int> both = top;
  both.insert(both.end(), left.begin(), left.end());
  std::sort(both.begin(), both.end());
  // Only the top bar's 8 cells for combination 1, so it is not doubled as the thick style would
  // double it.
  EXPECT_EQ(onesOf(vectors[0].substr(128)).size(), 8u);
  auto image = [](const std::string& v) {
    std::vector<int> cells;
    // Class field ones sit below index 128 and are dropped, leaving image cells offset by 128.
    for (int one : onesOf(v)) if (one >= 128) cells.push_back(one);
    return cells;
  };
  EXPECT_EQ(image(vectors[0]), top);
  EXPECT_EQ(image(vectors[1]), left);
  EXPECT_EQ(image(vectors[2]), both);
  // Combination 3 has bits 0 and 1, giving both bars and class index 3.
  EXPECT_EQ(onesOf(vectors[2].substr(0, 128)), std::vector<int>{3});
}

TEST(StrokeImages, ShiftedStrokesStayInsideWithoutWrapping) {
  int smallest = 1 << 30, largest = -1;
  // The same shift range shiftOf searches: dx from -6 to 4 and dy from -3 to 6.
  for (int dx = -6; dx <= 4; ++dx) {
    for (int dy = -3; dy <= 6; ++dy) {
      // Standard strokes with 10 bits and thick strokes with 7 bits, the two styles the 32-wide
      // sets use.
      for (auto [bits, style] : {std::pair{10, StrokeStyle::standard}, std::pair{7, StrokeStyle::thick}}) {
        for (int bit = 0; bit < bits; ++bit) {
          // One bit at a time, so each stroke is checked alone.
          const auto plain = strokeCells(32, 1u << bit, bits, style, 0);
          const auto shifted = strokeCells(32, 1u << bit, bits, style, 32 * dy + dx);
          ASSERT_EQ(shifted.size(), plain.size()) << "bit " << bit << " dx " << dx << " dy " << dy;
          for (std::size_t i = 0; i < plain.size(); ++i) {
            // Each cell moves by exactly the shift and keeps its order; a cell that wrapped into
            // another row would fail the column checks below.
            ASSERT_EQ(shifted[i], plain[i] + 32 * dy + dx);
            // Column plus dx stays within 0 to 31, so no shifted cell crosses the left or right
            // edge.
            ASSERT_GE(plain[i] % 32 + dx, 0);
            ASSERT_LT(plain[i] % 32 + dx, 32);
          }
          smallest = std::min(smallest, shifted.front());
          largest = std::max(largest, shifted.back());
        }
      }
    }
  }
  // The extreme cells over all strokes and shifts are 2 and 947, so every shifted stroke stays
  // inside the 1024-cell image.
  EXPECT_EQ(smallest, 2);
  EXPECT_EQ(largest, 947);
}

TEST(StrokeImages, ThickStrokesDoubleTheTopTheUpperLeftAndTheBottom) {
  // Bits 0, 1 and 6: the top bar, the left bar and the bottom stroke.
  const auto thin = strokeCells(32, 0b1000011, 7, StrokeStyle::standard, 0);
  const auto thick = strokeCells(32, 0b1000011, 7, StrokeStyle::thick, 0);
  std::vector<int> added;
  std::set_difference(thick.begin(), thick.end(), thin.begin(), thin.end(), std::back_inserter(added));
  std::vector<int> expected;
  // Added cells per k: row 3, columns 8 to 15 (104 + k); column 6, rows 5 to 12 (166 + 32k); row
  // 23, columns 8 to 15 (744 + k).
  for (int k = 0; k < 8; ++k) expected.insert(expected.end(), {135 - 31 + k, 135 + 31 + 32 * k, 711 + 33 + k});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(added, expected);
  // Bits 2 to 5 draw the same cells in both styles.
  EXPECT_EQ(strokeCells(32, 0b0111100, 7, StrokeStyle::thick, 0), strokeCells(32, 0b0111100, 7, StrokeStyle::standard, 0));
}

// The chosen combinations of a fresh run, as the noted runs of the program give them.
TEST(StrokeSetsFromStartUp, The1023ClassRecognitionFile) {
  ExampleFiles files;
  // The steps above run in both processes; the lambda's returned text is the failure message,
  // empty on success.
  ExpectFromStartUp([&] {
    std::string failures;
    if (GenerateStroke1023Rec() != 0) return std::string("not written\n");
    const std::string text = files.recognition();
    // false: recognition files have no count line after the comment.
    const auto vectors = vectorsOf(text, false, 1387);
    if (vectors.size() != 4) return "vectors: " + std::to_string(vectors.size()) + "\n";
    // Combinations and noise limits of a fresh run; they hold only when the random sequence starts
    // at its first draw.
    const unsigned chosen[] = {491, 628, 636, 691};
    const int noise[] = {2, 9, 9, 10};
    for (int i = 0; i < 4; ++i) {
      // Recognition vectors carry 'x' in every class character.
      failures += allOf(vectors[i].substr(0, 1026), 'x');
      failures += noisyImageHolds(vectors[i].substr(1026), chosen[i], 10, noise[i]);
    }
    std::string first = strokeImage(19, 491, 10, StrokeStyle::standard, 0);
    // The first vector's exact noise: the strokes of 491 plus cells 290 and 57.
    first[290] = first[57] = '1';
    if (vectors[0].substr(1026) != first) failures += "the first vector's noise is not cells 290 and 57\n";
    if (!withoutCarriageReturns(text).starts_with(
            " * \n 19 x 19  Character Recognition\n  Recognition Data File \n  Add your data at the end \n  * \n x"))
      failures += "header\n";
    // After the generator, the next draw must be number 1059 of a fresh sequence.
    return failures + nextDrawIs(1059);
  });
}

TEST(StrokeSetsFromStartUp, The4095ClassRecognitionFile) {
  ExampleFiles files;
  ExpectFromStartUp([&] {
    std::string failures;
    if (GenerateStroke4095Rec() != 0) return std::string("not written\n");
    // 4465 = 4104 class characters + 361 image cells.
    const auto vectors = vectorsOf(files.recognition(), false, 4465);
    if (vectors.size() != 14) return "vectors: " + std::to_string(vectors.size()) + "\n";
    const unsigned chosen[] = {491, 628, 636, 691};
    const int noise[] = {2, 9, 9, 10};
    // The first four combinations and noise limits match the 1023 set's, now drawn with 12 bits.
    for (int i = 0; i < 4; ++i) failures += noisyImageHolds(vectors[i].substr(4104), chosen[i], 12, noise[i]);
    // Only vectors 1 to 5 and 14 are checked for their combination; all 14 must have an all-'x'
    // class field.
    failures += noisyImageHolds(vectors[4].substr(4104), 1115, 12, 10);
    failures += noisyImageHolds(vectors[13].substr(4104), 3038, 12, 10);
    for (const auto& v : vectors) failures += allOf(v.substr(0, 4104), 'x');
    return failures;
  });
}

TEST(StrokeSetsFromStartUp, The127ClassRecognitionFile) {
  ExampleFiles files;
  ExpectFromStartUp([&] {
    std::string failures;
    if (GenerateStroke127Rec() != 0) return std::string("not written\n");
    const auto vectors = vectorsOf(files.recognition(), false, 1152);
    if (vectors.size() != 4) return "vectors: " + std::to_string(vectors.size()) + "\n";
    // Thick 7-bit combinations shifted by dx columns and dy rows, e.g. 78 one row up and three
    // columns right, a cell shift of 32 * -1 + 3 = -29.
    const struct { unsigned c; int dx, dy; } chosen[] = {{43, 1, 0}, {78, 3, -1}, {93, -4, -2}, {122, 0, 6}};
    for (int i = 0; i < 4; ++i) {
      failures += allOf(vectors[i].substr(0, 128), 'x');
      // An exact match: these recognition vectors carry no noise.
      if (vectors[i].substr(128) != strokeImage(32, chosen[i].c, 7, StrokeStyle::thick, 32 * chosen[i].dy + chosen[i].dx))
        failures += "vector " + std::to_string(i + 1) + " is not combination " + std::to_string(chosen[i].c) + "\n";
    }
    return failures;
  });
}

// The shift (32 dy + dx) at which the image shows combination c, if any.
std::optional<int> shiftOf(const std::string& image, unsigned c) {
  // Tries every shift the ShiftedStrokes case keeps inside the image and returns the first that
  // reproduces the image exactly.
  for (int dx = -6; dx <= 4; ++dx)
    for (int dy = -3; dy <= 6; ++dy)
      if (image == strokeImage(32, c, 10, StrokeStyle::standard, 32 * dy + dx)) return 32 * dy + dx;
  return std::nullopt;
}

TEST(StrokeSetsFromStartUp, TheRetrievalSetInItsCommandOrder) {
  ExampleFiles files;
  ExpectFromStartUp([&] {
    std::string failures;
    // The three generators draw from one shared sequence in turn, so the expected combinations
    // below assume this order.
    if (GenerateRetrievalRtn() != 0 || GenerateRetrievalRec() != 0 || GenerateRetrievalTrn() != 0)
      return std::string("not written\n");
    const auto retrained = vectorsOf(files.retraining(), true, 1024);
    if (retrained.size() != 2) return "retraining vectors: " + std::to_string(retrained.size()) + "\n";
    // Shift -5 is five columns left and no rows.
    if (shiftOf(retrained[0], 582) != -5) failures += "retraining vector 1\n";
    // 32 * -2 + 2: two rows up and two columns right.
    if (shiftOf(retrained[1], 793) != 32 * -2 + 2) failures += "retraining vector 2\n";

    const std::string recognition = withoutCarriageReturns(files.recognition());
    const auto recognized = vectorsOf(recognition, false, 1024);
    // Searching for 'x' from the comment's closing "*\n" checks that no class field is written:
    // the 1023 vectors are images only.
    if (recognized.size() != 1023 || recognition.find('x', recognition.find("*\n")) != std::string::npos)
      failures += "recognition vectors\n";
    // Each vector text: a line break, 32 lines of 32, two line breaks.
    const std::string body = recognition.substr(recognition.rfind('*') + 1);
    // Each vector text is 1 + 32 * 33 + 2 = 1059 characters; the three breaks checked are the two
    // after the first vector and the next vector's leading one.
    if (body.size() != 1023u * (1 + 32 * 33 + 2) || body[0] != '\n' || body.substr(1 + 32 * 33, 3) != "\n\n\n")
      failures += "recognition layout\n";

    const auto trained = vectorsOf(files.training(), true, 1024);
    const unsigned chosen[] = {579, 586, 608, 739, 753};
    // Returns at once because the loop below indexes five vectors.
    if (trained.size() != 5) return failures + "training vectors: " + std::to_string(trained.size()) + "\n";
    // Any shift counts; only the combination is fixed.
    for (int i = 0; i < 5; ++i)
      if (!shiftOf(trained[static_cast<std::size_t>(i)], chosen[i])) failures += "training vector " + std::to_string(i + 1) + "\n";
    return failures;
  });
}

TEST(StrokeSetsFromStartUp, AFileThatCannotBeOpenedDrawsNothing) {
  ExampleFiles files;
  ExpectFromStartUp([&] {
    // A path inside a folder that does not exist, so no generator can open its file.
    engineSettings.trainingFileName = engineSettings.retrainingFileName = engineSettings.recognitionFileName =
        files.path("missing-folder/set");
    std::string failures;
    for (auto generate : {GenerateStroke1023Rec, GenerateStroke4095Rec, GenerateStroke127Rec, GenerateRetrievalTrn,
                          GenerateRetrievalRtn, GenerateRetrievalRec, GenerateStroke127Trn, GenerateStroke127Rtn})
      if (generate() != 1) failures += "a generator did not report its file\n";
    // No generator took a draw before failing: the next is still the first.
    return failures + nextDrawIs(1);
  });
}

}  // namespace
