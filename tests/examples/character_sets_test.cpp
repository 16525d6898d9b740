/*
 * Checks the character example generators against the exact text they write. The 5 x 7 and 8 x 8
 * training, retraining and recognition files are read back through ExampleFiles and stripped of
 * carriage returns. Each is then split, after a fixed header, into equal-length vector texts and
 * compared piece by piece with texts rebuilt by the helpers below. The last test runs each
 * generator twice with random draws in between and requires identical bytes.
 */
#include "examples/character_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/random_generator.h"
#include "image_set_files.h"

namespace {

using testing_support::ExampleFiles;
using testing_support::vectorsOf;
using testing_support::withoutCarriageReturns;

// One 5 x 7 vector text from its class field and its rows.
std::string vector5x7(const std::string& classField, const std::vector<std::string>& rows) {
  // With an 11-character class field and seven 5-character rows this gives 12 + 7 x 8 = 68
  // characters, the chunk length the 5 x 7 tests split by.
  std::string text = classField + "\n";
  for (const auto& row : rows) text += "\t\t" + row + "\n";
  return text;
}

std::string oneHot(int size, int position) {
  std::string field(static_cast<std::size_t>(size), '0');
  // Position must lie below size, as no bounds check is made.
  field[static_cast<std::size_t>(position)] = '1';
  return field;
}

// The text of a file after its header, split into vector texts of `length`.
std::vector<std::string> vectorTexts(const std::string& body, std::size_t length) {
  std::vector<std::string> texts;
  // A body whose length is not a multiple of length leaves a shorter last chunk, which then fails
  // the count or content checks; an empty body gives no chunks.
  for (std::size_t at = 0; at < body.size(); at += length) texts.push_back(body.substr(at, length));
  return texts;
}

// Compared after carriage returns are removed; the 46 near its end equals the 11 class characters
// plus the 35 image cells of each vector.
const std::string kHeader5x7Training =
    " * \n Character Recognition Training  \n  Add your data at the end \n *\n \n\n46\n\n";

std::string header8x8(const std::string& title) {
  // Training and retraining files follow this with a 74 line, which is 64 cells plus 10 class
  // characters; the recognition header stands alone.
  return " * \n 8 x8 Character Recognition\n  " + title +
         " \n  Add your data at the end \n \n Please set line breaker to\n line 2 starts at 8 \nline 3 starts at "
         "16\nline 4 starts at 24\nline 5 starts at 32\nPlease set symmetry to\nSymmetry starts at   0\nSymmetry ends "
         "at 63\nx-dimension is 8\ny-dimension is 8\n check x-translation symmetry\n check x-translation symmetry "
         "\n\n*\n\n";
}

TEST(CharacterSets, The5x7TrainingFile) {
  ExampleFiles files;
  ASSERT_EQ(GenerateCharacter5x7Trn(), 0);
  const std::string text = withoutCarriageReturns(files.training());
  ASSERT_TRUE(text.starts_with(kHeader5x7Training));
  const auto vectors = vectorTexts(text.substr(kHeader5x7Training.size()), 68);
  ASSERT_EQ(vectors.size(), 54u);
  // Vector 1 is in class 0; the class field comes first, then the rows, each after two tabs.
  EXPECT_EQ(vectors[0], "10000000000\n\t\t01000\n\t\t10100\n\t\t10100\n\t\t01000\n\t\t00000\n\t\t00000\n\t\t00000\n");
  EXPECT_EQ(vectors[53], vector5x7(oneHot(11, 5), {"11111", "10000", "11110", "00001", "00001", "11110", "00000"}));
  EXPECT_EQ(vectors[31], vector5x7(oneHot(11, 2), {"11100", "00010", "00010", "01100", "10000", "10000", "01110"}));
  // Vectors 20 to 31 repeat vectors 8 to 19.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(vectors[19 + i], vectors[7 + i]) << "vector " << 20 + i;
  // The class index of each of the 54 vectors, checked against the first 11 characters, the class
  // field.
  const std::vector<int> classes = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0, 1, 1, 1, 1, 1, 2, 2,
                                    2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5};
  for (std::size_t i = 0; i < vectors.size(); ++i) EXPECT_EQ(vectors[i].substr(0, 11), oneHot(11, classes[i])) << i;
  // Every line break is written as CR LF, and nothing else is in the file.
  EXPECT_EQ(files.training().size(), text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
}

TEST(CharacterSets, The5x7RetrainingAndRecognitionFiles) {
  ExampleFiles files;
  ASSERT_EQ(GenerateCharacter5x7Rtn(), 0);
  ASSERT_EQ(GenerateCharacter5x7Rec(), 0);
  const std::vector<std::vector<std::string>> images = {
      {"00110", "01001", "00010", "00100", "01000", "01111", "00000"},
      {"00000", "01110", "00100", "01000", "01110", "00000", "00000"},
      {"01100", "00010", "00100", "01000", "00100", "00010", "01100"}};
  const std::string retraining = " * \r\n Character Recognition : ReTraining\r\n * \r\n\r\n46 \r\n\r\n";
  // The retraining file holds three vectors, the first two in class 2 and the third in class 3,
  // whose images reappear as recognition vectors 5 to 7.
  std::string expected = " * \n Character Recognition : ReTraining\n * \n\n46 \n\n" + vector5x7(oneHot(11, 2), images[0]) +
                         vector5x7(oneHot(11, 2), images[1]) + vector5x7(oneHot(11, 3), images[2]);
  EXPECT_EQ(withoutCarriageReturns(files.retraining()), expected);
  // Checked on the raw bytes, so the header is known to use CR LF breaks and not just the same
  // text.
  EXPECT_TRUE(files.retraining().starts_with(retraining));

  const std::string header = " *\nCharacter Recognition : Recognition\n*\n\n";
  const std::string text = withoutCarriageReturns(files.recognition());
  ASSERT_TRUE(text.starts_with(header));
  const auto vectors = vectorTexts(text.substr(header.size()), 68);
  ASSERT_EQ(vectors.size(), 10u);
  // Recognition vectors carry eleven x characters in place of a class field.
  EXPECT_EQ(vectors[0], vector5x7("xxxxxxxxxxx", {"00100", "01010", "01010", "01010", "01010", "00100", "00000"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(vectors[4 + i], vector5x7("xxxxxxxxxxx", images[i]));
  EXPECT_EQ(vectors[9], vector5x7("xxxxxxxxxxx", {"01000", "01110", "01000", "01100", "00010", "00010", "01100"}));
}

TEST(CharacterSets, The8x8Files) {
  ExampleFiles files;
  ASSERT_EQ(GenerateCharacter8x8Trn(), 0);
  ASSERT_EQ(GenerateCharacter8x8Rtn(), 0);
  ASSERT_EQ(GenerateCharacter8x8Rec(), 0);
  // Each case pairs a file's stripped text with its expected header and vector count.
  const struct {
    std::string text, header;
    std::size_t count;
  } cases[] = {{withoutCarriageReturns(files.training()), header8x8("Training Data File") + "74\n\n", 59},
               {withoutCarriageReturns(files.retraining()), header8x8("Retraining Data File") + "74\n\n", 3},
               {withoutCarriageReturns(files.recognition()), header8x8("Recognition Data File"), 13}};
  std::vector<std::vector<std::string>> vectors;
  for (const auto& c : cases) {
    ASSERT_TRUE(c.text.starts_with(c.header)) << c.header;
    // An 8 x 8 vector is eight rows of 8 cells and a line break (72), followed by two tabs, ten
    // class characters and a line break (13), 85 in all.
    vectors.push_back(vectorTexts(c.text.substr(c.header.size()), 85));
    ASSERT_EQ(vectors.back().size(), c.count);
  }
  EXPECT_EQ(vectors[0][0],
            "00001000\n00001000\n00001000\n00001000\n00001000\n00001000\n00001000\n00001000\n\t\t1000000000\n");
  // Rows from bytes, most significant bit first: 7E 81 83 8D B1 C1 81 7E, class 9.
  EXPECT_EQ(vectors[0][56],
            "01111110\n10000001\n10000011\n10001101\n10110001\n11000001\n10000001\n01111110\n\t\t0000000001\n");
  for (const auto& v : vectors[2]) EXPECT_TRUE(v.ends_with("\n\t\txxxxxxxxxx\n"));
  // The retraining images are recognition images 6, 8 and 9, with classes 0, 3 and 4.
  const int fromRecognition[] = {5, 7, 8};
  const int classes[] = {0, 3, 4};
  for (int i = 0; i < 3; ++i) {
    // The first 72 characters are the image rows; the class field starts at 74, after the two
    // tabs.
    EXPECT_EQ(vectors[1][i].substr(0, 72), vectors[2][fromRecognition[i]].substr(0, 72));
    EXPECT_EQ(vectors[1][i].substr(74, 10), oneHot(10, classes[i]));
  }
}

TEST(CharacterSets, EveryRunWritesTheSameBytesWhateverWasDrawnBefore) {
  ExampleFiles files;
  for (auto generate : {GenerateCharacter5x7Trn, GenerateCharacter5x7Rtn, GenerateCharacter5x7Rec,
                        GenerateCharacter8x8Trn, GenerateCharacter8x8Rtn, GenerateCharacter8x8Rec}) {
    ASSERT_EQ(generate(), 0);
    // All three files are joined, so the check holds whichever of them a generator writes.
    const std::string first = files.training() + files.retraining() + files.recognition();
    // Advances the shared generator between the two runs, so equal output shows the files do not
    // depend on where it stood.
    for (int i = 0; i < 1000; ++i) engine::randomNext();
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(files.training() + files.retraining() + files.recognition(), first);
  }
}

}  // namespace
