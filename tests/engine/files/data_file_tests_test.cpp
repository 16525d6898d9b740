/*
 * Checks the four data file tests, each of which reads the file named in the global engineSettings
 * and returns 0 or a code for the problem found. The fixture saves and restores engineSettings
 * around every test and writes contents into scratch files, pointing the chosen setting at them.
 * expectCases runs a table from a given neuronCount and checks both the code and the neuronCount
 * left afterwards. The codes the tables expect are as follows: 1 for a file that cannot be read as
 * one, 2 for an empty file or no leading comment, 3 for an unclosed comment, 4 and 5 for rejected
 * counts, 6 for no data, 7 for a foreign character, 8 for data not filling whole vectors, and 9
 * for an over-long recognition vector.
 */
#include "engine/files/data_file_tests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "boundary_count.h"
#include "engine/settings.h"
#include "scratch_files.h"
#include "training_data.h"

namespace {

using testing_support::trainingFileText;

// A neuronCount that the tables never produce themselves, so finding it afterwards shows the test
// left the count alone.
constexpr std::uint32_t kUntouched = 777;
const std::string kTwentyZeros(20, '0');
// Two vectors of 20 digits, each ending in a line break.
const std::string kTwoVectors = "01010101010101010101\n11110000111100001111\n";

struct FileCase {
  const char* what;
  std::string contents;
  int result;
  std::uint32_t neuronCount;  // after the test
};

class DataFileTests : public testing::Test {
 protected:
  // engineSettings is global, so each test's changes are undone before the next.
  void SetUp() override { saved = engineSettings; }
  void TearDown() override { engineSettings = saved; }

  // Writes contents as the file that `name` designates and runs test on it.
  int run(std::string& name, int (*test)(), const std::string& contents) {
    // The test functions take no arguments, so the path is stored in the setting that name refers
    // to before the call.
    name = files.write("data", contents);
    return test();
  }

  void expectCases(std::string& name, int (*test)(), std::uint32_t neuronCountBefore,
                   std::initializer_list<FileCase> cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      // Reset for every case, because a test may overwrite the count it reads.
      engineSettings.neuronCount = neuronCountBefore;
      EXPECT_EQ(run(name, test, c.contents), c.result);
      EXPECT_EQ(engineSettings.neuronCount, c.neuronCount);
    }
  }

  testing_support::ScratchFiles files;
  EngineSettings saved;
};

TEST_F(DataFileTests, EveryTestReportsMissingFilesAndUnclosedComments) {
  std::string* names[] = {&engineSettings.trainingFileName, &engineSettings.retrainingFileName,
                          &engineSettings.recognitionFileName, &engineSettings.distributionFileName};
  int (*tests[])() = {kv_TestTrainingFile, kv_TestRetrainingFile, kv_TestRecognitionFile,
                      kv_TestDistributionFile};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    engineSettings.neuronCount = 20;
    *names[k] = files.path("missing");
    EXPECT_EQ(tests[k](), 1);
    *names[k] = files.directory().string();
    EXPECT_EQ(tests[k](), 1);
    EXPECT_EQ(run(*names[k], tests[k], ""), 2);
    EXPECT_EQ(run(*names[k], tests[k], "20\n" + kTwoVectors), 2);
    EXPECT_EQ(run(*names[k], tests[k], " * title\n20\n" + kTwoVectors), 3);
    EXPECT_EQ(engineSettings.neuronCount, 20u);
  }
}

TEST_F(DataFileTests, TrainingFile) {
  // The count is the vector length and is parsed with base prefixes, so 020 is 16 and 0x14 is 20.
  // Negative or oversized counts become 4294967295 rather than wrapping. A rejected count is still
  // written to neuronCount unless it is no number at all. The accepted range starts at 20 and ends
  // below 100001.
  expectCases(engineSettings.trainingFileName, kv_TestTrainingFile, kUntouched, {
      {"two vectors", trainingFileText("20", kTwoVectors), 0, 20},
      {"one vector split over lines and blanks",
       trainingFileText("20", "01010 10101\r\n0101\t01010 1\n\n11110000111100001111"), 0, 20},
      {"vectors sharing a line", trainingFileText("20", kTwentyZeros + kTwentyZeros), 0, 20},
      {"count 19", trainingFileText("19", kTwoVectors), 4, 19},
      {"count 020 is octal 16", trainingFileText("020", kTwoVectors), 4, 16},
      {"count 0x14 is hexadecimal 20", trainingFileText("0x14", kTwoVectors), 0, 20},
      {"count -1 is compared unsigned", trainingFileText("-1", kTwoVectors), 4, 4294967295u},
      {"count -(2^32 - 20) does not wrap to 20", trainingFileText("-4294967276", kTwoVectors), 4, 4294967295u},
      {"count 100001", trainingFileText("100001", kTwoVectors), 4, 100001},
      {"count beyond 32 bits", trainingFileText("99999999999", kTwoVectors), 4, 4294967295u},
      {"count that is no number", trainingFileText("abc", kTwoVectors), 4, kUntouched},
      {"nothing after the comment", " * title *", 4, kUntouched},
      {"count followed by white space only", trainingFileText("20", " \r\n\t "), 6, 20},
      {"41 characters", trainingFileText("20", kTwoVectors + "1"), 8, 20},
      {"a 2 among the data", trainingFileText("20", "0120" + kTwentyZeros), 7, 20},
      {"a letter right after the count", " * t * 20x" + kTwentyZeros, 7, 20},
      {"a 2 as last character", trainingFileText("20", kTwoVectors + "2"), 7, 20},
  });
}

TEST_F(DataFileTests, EveryByteIsADigitWhiteSpaceOrForeignAtEveryAlignment) {
  // The data are scanned sixteen characters at a time; put each byte value at
  // each place of such a group, within the last of 10 vectors of 20.
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool digit = c == '0' || c == '1';
    // The blanks are space and tab through carriage return; with digits, these are the only bytes
    // accepted.
    const bool blank = c == ' ' || (c >= '\t' && c <= '\r');
    for (int place = 0; place < 16; ++place) {
      std::string data(200, '1');
      if (digit) data[180 + place] = c;  // stays 200 digits
      else data.insert(180 + place, 1, c);
      // A Ctrl-Z ends the file: the vectors read so far must come out even.
      const int endedAt = (180 + place) % 20 == 0 ? 0 : 8;
      // For example, a Ctrl-Z at place 0 stops reading after 180 digits, nine whole vectors, so
      // the result is 0, while at place 5 it stops after 185 digits and gives 8.
      const int expected = c == '\x1a' ? endedAt : digit || blank ? 0 : 7;
      ASSERT_EQ(run(engineSettings.trainingFileName, kv_TestTrainingFile, trainingFileText("20", data)), expected)
          << "byte " << byte << " at " << place;
    }
  }
  // Digits only are counted: 199 digits and a blank give 8.
  EXPECT_EQ(run(engineSettings.trainingFileName, kv_TestTrainingFile,
                trainingFileText("20", std::string(150, '0') + "\v" + std::string(49, '1'))), 8);
  // Counts of many thousand ones in a row, past what one counter of a group
  // holds before it is added up.
  for (const std::size_t ones : {std::size_t{40000}, std::size_t{39999}}) {
    // 40000 ones make 2000 vectors of 20, so the result is 0, while 39999 leave the last vector
    // short.
    EXPECT_EQ(run(engineSettings.trainingFileName, kv_TestTrainingFile,
                  trainingFileText("20", std::string(ones, '1'))), ones % 20 == 0 ? 0 : 8)
        << ones;
  }
}

TEST_F(DataFileTests, TrainingFileOfTheLargestCount) {
  engineSettings.neuronCount = 0;
  // Two vectors of 100000 digits each: the largest accepted count, which is written to
  // neuronCount.
  EXPECT_EQ(run(engineSettings.trainingFileName, kv_TestTrainingFile,
                trainingFileText("100000", std::string(200000, '1'))), 0);
  EXPECT_EQ(engineSettings.neuronCount, 100000u);
}

TEST_F(DataFileTests, RetrainingFile) {
  auto& name = engineSettings.retrainingFileName;
  // The retraining test never writes neuronCount; with no count set yet, even a well-formed file
  // gives 5.
  expectCases(name, kv_TestRetrainingFile, 0, {
      {"well formed, but no training count yet", trainingFileText("20", kTwoVectors), 5, 0},
  });
  expectCases(name, kv_TestRetrainingFile, 20, {
      {"count equal to N", trainingFileText("20", kTwoVectors), 0, 20},
      {"count 020 differs from N", trainingFileText("020", kTwoVectors), 5, 20},
      {"count 1", trainingFileText("1", kTwoVectors), 4, 20},
      {"count 100001", trainingFileText("100001", kTwoVectors), 4, 20},
      {"count -1", trainingFileText("-1", kTwoVectors), 4, 20},
      {"count -(2^32 - 20)", trainingFileText("-4294967276", kTwoVectors), 4, 20},
      {"count that is no number", trainingFileText("x20", kTwoVectors), 4, 20},
      {"count 30", trainingFileText("30", kTwoVectors), 5, 20},
      {"no data", trainingFileText("20", "\n"), 6, 20},
      {"a letter among the data", trainingFileText("20", "a" + kTwoVectors), 7, 20},
      {"last vector short", trainingFileText("20", kTwoVectors + "0101"), 8, 20},
  });
  // The retraining range starts at 2, below the training range.
  expectCases(name, kv_TestRetrainingFile, 2, {
      {"count 2", trainingFileText("2", "01 10 11"), 0, 2},
  });
}

TEST_F(DataFileTests, RecognitionFile) {
  auto& name = engineSettings.recognitionFileName;
  // After the comment, 30 characters of 0, 1 and x, with the x's in one run.
  const std::string valid = " * recognition *\n0101xxx0" + std::string(22, '0');
  expectCases(name, kv_TestRecognitionFile, 0, {{"no neuron count yet", valid, 5, 0}});
  // The stored neuronCount is range-checked as well: 1, 100001 and 4294967295 all give 4.
  expectCases(name, kv_TestRecognitionFile, 1, {{"N = 1", valid, 4, 1}});
  expectCases(name, kv_TestRecognitionFile, 100001, {{"N = 100001", valid, 4, 100001}});
  expectCases(name, kv_TestRecognitionFile, 4294967295u, {{"N from a count of -1", valid, 4, 4294967295u}});
  const std::string zeros22(22, '0');
  const std::string zeros27(27, '0');
  expectCases(name, kv_TestRecognitionFile, 30, {
      {"one x section inside", valid, 0, 30},
      {"x then 1 then x", " * r *\nx1x" + zeros27, 8, 30},
      {"begins with x's", " * r *\nxxx" + zeros27, 0, 30},
      {"complete vector without x", " * r *\n" + std::string(30, '1'), 0, 30},
      {"x sections of two vectors are separate",
       " * r *\n" + zeros27 + "xxx\nx1" + std::string(28, '0'), 0, 30},
      {"word before the data is passed over", " * r *\nwords here\n0101xxx0" + zeros22, 0, 30},
      {"no 0, 1 or x after the comment", " * r *\nwords only\n", 6, 30},
      {"empty after the comment", " * r *", 6, 30},
      {"a 2 in the data", " * r *\n01xx2" + std::string(25, '0'), 7, 30},
      {"a capital X in the data", " * r *\n01X" + zeros27, 7, 30},
      {"31 characters", " * r *\n" + std::string(31, '0'), 9, 30},
      {"vector split over lines", " * r *\n0101\r\nxxx0 " + zeros22, 0, 30},
  });
}

TEST_F(DataFileTests, DistributionFile) {
  // The first two numbers after the comment are parsed like counts (010 is octal 8). 1, 100001 and
  // non-numbers are rejected for the first, and 100001 for the second. The product 65536 × 65536
  // is kept from wrapping to 0, so one digit still falls short.
  expectCases(engineSettings.distributionFileName, kv_TestDistributionFile, 20, {
      {"L 3, P 2, nine digits", " * usd *\n3 2\n101 011 110", 0, 20},
      {"L 3, P 2, five digits", " * usd *\n3 2\n101 01", 8, 20},
      {"short rows", " * usd *\n4 2\n1010\n10\n", 8, 20},
      {"P 0 with one digit", " * usd *\n3 0\n1", 0, 20},
      {"P 0 without data", " * usd *\n3 0\n", 6, 20},
      {"P -1", " * usd *\n3 -1\n101", 8, 20},
      {"P -1 with a bad character", " * usd *\n3 -1\n10a", 7, 20},
      {"L 1", " * usd *\n1 2\n101", 4, 20},
      {"L 100001", " * usd *\n100001 2\n101", 4, 20},
      {"L that is no number", " * usd *\nL 2\n101", 4, 20},
      {"P that is no number", " * usd *\n3 P\n101", 4, 20},
      {"P 100001", " * usd *\n3 100001\n101", 5, 20},
      {"L 010 is octal 8", " * usd *\n010 1\n10101010", 0, 20},
      {"a letter among the data", " * usd *\n3 1\n1x1", 7, 20},
      {"L x P of 2^32 does not wrap to 0", " * usd *\n65536 65536\n1", 8, 20},
  });
}

// A test reads its file in blocks of 256 KB, each a boundary of the work;
// the recognition test's vectors, tested character by character, are one
// each as well.
TEST_F(DataFileTests, EveryTestIsABoundaryPerBlockAndTheRecognitionTestPerVector) {
  // One vector of 20 digits and a line break each, so 21 bytes per vector and 2,100,000 bytes,
  // which makes 8 whole blocks of 262144 bytes.
  const std::string vectors = testing_support::randomVectors(100000, 20, 50, 1);  // 2.1 MB
  const auto blocks = static_cast<std::int64_t>(vectors.size() / (256 * 1024));
  std::string recognition = vectors;
  // Position 5 of each vector becomes an x, giving one x run per recognition vector.
  for (std::size_t v = 0; v < 100000; ++v) recognition[v * 21 + 5] = 'x';
  struct Case {
    const char* what;
    std::string& name;
    int (*test)();
    std::string contents;
    std::int64_t units;
  };
  // Matches the 20-digit vectors, so the retraining and recognition tests accept them.
  engineSettings.neuronCount = 20;
  const Case cases[] = {
      {"training", engineSettings.trainingFileName, kv_TestTrainingFile, trainingFileText("20", vectors), blocks},
      {"retraining", engineSettings.retrainingFileName, kv_TestRetrainingFile, trainingFileText("20", vectors),
       blocks},
      {"recognition", engineSettings.recognitionFileName, kv_TestRecognitionFile, "*\nvectors\n*\n" + recognition,
       100000},
      {"distribution", engineSettings.distributionFileName, kv_TestDistributionFile,
       "*\noutputs\n*\n20 100000\n" + vectors, blocks},
  };
  for (const Case& c : cases) {
    // The count of boundaries seen while the test runs must be at least one per whole block, or
    // one per vector for the recognition test.
    EXPECT_GE(testing_support::BoundariesOf([&] { EXPECT_EQ(run(c.name, c.test, c.contents), 0) << c.what; }),
              c.units)
        << c.what;
  }
}

}  // namespace
