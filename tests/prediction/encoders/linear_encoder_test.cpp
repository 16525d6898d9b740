/*
 * Runs the linear encoder on small series and compares the training, retraining, recognition and
 * distribution files it writes with expected text. Further cases check three things: a long
 * comment section is copied whole into all four files without needing memory of its size; each
 * kind of failure gives its own result, before or while the files are opened; and the current file
 * names are used. Another case checks that writeFileFrame stops after the comment when the file's
 * variable count differs from the tested one.
 */
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/settings.h"
#include "prediction/encoders/encoder_steps.h"
#include "prediction/encoders/encoders.h"
#include "scratch.h"

namespace {

struct EngineFilesText {
  std::string training, retraining, recognition, distribution;
};

class LinearEncoderTest : public Scratch {
 protected:
  static EngineFilesText files() {
    return {read("example1.trn"), read("example1.rtn"), read("example1.rec"), read("example1.usd")};
  }
};

// One variable ranging from 0 to 11 (step 1.21): 0 is level 0, 11 level 9, 5 level 4.
TEST_F(LinearEncoderTest, WritesTheFourFilesOfEachLayout) {
  struct Case {
    int encoding;
    const char *zero, *eleven, *five;
  } cases[] = {
      {1, "0000000001", "1111111111", "0000011111"},
      {2, "1111111111", "1000000000", "1111110000"},
      {3, "1000000000", "0000000001", "0000100000"},
  };
  // Three rows at trend 2 give two training windows and a recognition vector of the last row
  // followed by x's.
  predictionSettings.trend = 2;
  write("example2a.txt", "* t *\r\n1\r\n0\r\n11\r\n5\r\n");
  for (const Case& c : cases) {
    ASSERT_EQ(EncodeLinear(c.encoding), 0);
    std::string zero = std::string(c.zero) + " ", eleven = std::string(c.eleven) + " ", five = std::string(c.five) + " ";
    EngineFilesText text = files();
    // The header 20 is 10 levels times trend 2, and the training file ends with an empty line.
    EXPECT_EQ(text.training, crlf("* t *\n20\n" + zero + eleven + "\n" + eleven + five + "\n\n"));
    EXPECT_EQ(text.retraining, crlf("* t *\n20\n" + zero + eleven));
    EXPECT_EQ(text.recognition, crlf("* t *\n" + five + "xxxxxxxxxx "));
    // Length 10, pattern count 3, then one pattern per input row.
    EXPECT_EQ(text.distribution, crlf("* t *\n10   3\n" + std::string(c.zero) + "\n " + c.eleven + "\n " + c.five + "\n "));
  }
  // The history holds the rows of the recognition vector, here only the value 5.
  EXPECT_EQ(predictionSettings.historyRows.value(0, 0), 5.0f);
  EXPECT_EQ(predictionSettings.variableMax[0], 11.0f);
  EXPECT_EQ(predictionSettings.variableMin[0], 0.0f);
}

// Two variables, a repeated row, and rows = trend: one training vector equal
// to the retraining vector, and every row a candidate.
// The comment section is copied piece by piece; pieces end anywhere, also
// between a CR and its LF or right after the first '*'.
TEST_F(LinearEncoderTest, ALargeCommentIsCopiedWholeIntoEveryFile) {
  predictionSettings.trend = 2;
  // Lengths just below, at and far beyond 65536 move where the pieces end.
  for (std::size_t length : {std::size_t{65535}, std::size_t{65536}, std::size_t{200000}}) {
    SCOPED_TRACE(length);
    std::string comment;
    // Every seventh piece is a CRLF, so line ends fall all through the section.
    for (std::size_t i = 0; comment.size() < length; ++i) comment += i % 7 == 0 ? "\r\n" : "text ";
    write("example2a.txt", "free text" + comment + "*" + comment + "*\r\n1\r\n4\r\n5\r\n");
    ASSERT_EQ(EncodeLinear(1), 0);
    std::string copied = "free text" + comment + "*" + comment + "*";
    std::string lf;  // the reader drops CR, the writer gives every LF its CR back
    for (char c : copied)
      if (c != '\r') lf += c;
    const std::string expected = crlf(lf);
    const EngineFilesText text = files();
    // Each file starts with the copied section followed by one line end.
    for (const std::string* file : {&text.training, &text.retraining, &text.recognition, &text.distribution})
      EXPECT_EQ(file->substr(0, expected.size() + 2), expected + "\r\n");
  }
}

// The old copy held the comment four times over: a 24 MB comment then took
// about 100 MB more memory.
TEST_F(LinearEncoderTest, ACommentCostsNoMemoryOfItsSize) {
  const std::string line(1000, 'c');
  std::string input = "*";
  for (int i = 0; i < 24'000; ++i) input += line + "\r\n";
  write("example2a.txt", input + "*\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
  // In the death-test child, the run passes only if encoding succeeds and the peak resident size
  // grows by less than 16 MiB, well under the comment's 24 MB.
  EXPECT_EXIT(
      {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const int result = EncodeLinear(1);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const long grownKiB = after.ru_maxrss - before.ru_maxrss;
        std::fprintf(stderr, "grown by %ld KiB\n", grownKiB);
        std::exit(result == 0 && grownKiB < 16 * 1024 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(LinearEncoderTest, RowsEqualToTrendWithARepeatedRow) {
  predictionSettings.precision = 2;
  // Five rows at trend 5, so the one training window is the whole series.
  predictionSettings.trend = 5;
  write("example2a.txt", "**2 0 3  1 3  0 3  1 6  1 6");
  ASSERT_EQ(EncodeLinear(1), 0);
  // Variable 0: 0 -> level 0 "01", 1 -> level 1 "11"; variable 1: 3 -> "01", 6 -> "11".
  const std::string vector = "01 01 11 01 01 01 11 11 11 11 ";
  EngineFilesText text = files();
  EXPECT_EQ(text.training, crlf("**\n20\n" + vector + "\n\n"));
  EXPECT_EQ(text.retraining, crlf("**\n20\n" + vector));
  EXPECT_EQ(text.recognition, crlf("**\n11 01 01 01 11 11 11 11 xx xx "));
  // Length 4 is 2 bits times 2 variables; all five rows are patterns, the repeated row included.
  EXPECT_EQ(text.distribution, crlf("**\n4   5\n01 01\n 11 01\n 01 01\n 11 11\n 11 11\n "));
  // History rows 0 to 3 are input rows 1 to 4, the rows of the recognition vector.
  EXPECT_EQ(predictionSettings.historyRows.value(3, 0), 1.0f);
  EXPECT_EQ(predictionSettings.historyRows.value(3, 1), 6.0f);
  EXPECT_EQ(predictionSettings.historyRows.value(0, 1), 3.0f);
}

TEST_F(LinearEncoderTest, AllEqualValuesAreTheirTruncation) {
  write("example2a.txt", "**1 3.7 3.7 3.7 3.7 3.7");
  ASSERT_EQ(EncodeLinear(1), 0);
  std::string vector;
  for (int i = 0; i < 5; ++i) vector += "0000001111 ";
  // An empty range gives level 3, the truncated 3.7, for each of the five rows; 50 is 10 levels
  // times trend 5.
  EXPECT_EQ(read("example1.rtn"), crlf("**\n50\n" + vector));
}

TEST_F(LinearEncoderTest, FailingInputTestWritesNoEngineFile) {
  write("example2a.txt", "**1 1 2 3");  // three rows, trend 5
  EXPECT_EQ(EncodeLinear(1), 1);
  // The input test fails with result 1 before any engine file is created.
  EXPECT_FALSE(exists("example1.trn"));
  EXPECT_FALSE(exists("example1.usd"));
}

TEST_F(LinearEncoderTest, RetrainingFileThatCannotBeOpened) {
  write("example2a.txt", "**1 1 2 3 4 5");
  write("example1.trn", "old");
  write("example1.rec", "old");
  write("example1.usd", "old");
  std::filesystem::create_directory("example1.rtn");
  // The training file, opened first, is emptied, while the recognition and distribution files keep
  // their old text, so the first failing open ends the run.
  EXPECT_EQ(EncodeLinear(1), 3);
  EXPECT_EQ(read("example1.trn"), "");
  EXPECT_EQ(read("example1.rec"), "old");
  EXPECT_EQ(read("example1.usd"), "old");
}

TEST_F(LinearEncoderTest, FileNamesAreTheCurrentOnesAndNotTruncated) {
  // A 244-character training file name and a matching input name; the encoder must use these and
  // not example1.
  const std::string longName(240, 'n');
  engineSettings.trainingFileName = longName + ".trn";
  predictionSettings.inputFileName = longName + ".txt";
  write(predictionSettings.inputFileName, "**1 1 2 3 4 5");
  ASSERT_EQ(EncodeLinear(1), 0);
  EXPECT_TRUE(exists(longName + ".trn"));
  EXPECT_FALSE(exists("example1.trn"));
}

// The file changed after its test: 999 variables at trend 5 and precision
// 10 would make vectors of 49,950 neurons out of a test that passed 50, and
// 10 to the power of 4,294,967,295 enumerated patterns has no end.
TEST_F(LinearEncoderTest, ACountOtherThanTheTestedOneEndsTheEncodingAfterTheComment) {
  for (const char* count : {"999", "4294967295"}) {
    SCOPED_TRACE(count);
    write("example2a.txt", std::string("* c *\r\n") + count + "\r\n1 2 3 4 5\r\n");
    predictionSettings.variableCount = 1;  // what the test passed
    TextReader series(predictionSettings.inputFilePath());
    EngineFiles files;
    ASSERT_TRUE(files.openAll());
    bool patternsCounted = false;
    // Records whether writeFileFrame asks for the pattern count, which a refused count must never
    // reach.
    const auto patternCount = [&](std::uint32_t) {
      patternsCounted = true;
      return std::string();
    };
    // Result -1 with no ranges sized, and each file holding only the copied comment.
    EXPECT_EQ(writeFileFrame(series, files, patternCount), -1);
    EXPECT_FALSE(patternsCounted);
    EXPECT_TRUE(predictionSettings.variableMax.empty());
    for (const char* name : {"example1.trn", "example1.rtn", "example1.rec", "example1.usd"})
      EXPECT_EQ(read(name), "* c *");
  }
}

TEST_F(LinearEncoderTest, WriteFailureIsReported) {
  // Writes to /dev/full fail for lack of space, so the encoder reports 3, the same result as for a
  // file it cannot open.
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  write("example2a.txt", "**1 1 2 3 4 5");
  engineSettings.distributionFileName = "/dev/full";
  EXPECT_EQ(EncodeLinear(1), 3);
}

}  // namespace
