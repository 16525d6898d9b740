/*
 * Prints each kind of recognition result line into a freshly opened output file and compares the
 * file's bytes with the exact expected text, CRLF endings included. Each case opens, prints,
 * closes and reads back on its own, so no case sees another's output.
 */
#include "engine/recognition/result_lines.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/files/output_file.h"
#include "recognition_test_files.h"

namespace {

struct LineCase {
  const char* name;
  std::function<void()> print;
  std::string expected;
};

class ResultLinesTest : public EngineFilesTest {};

TEST_F(ResultLinesTest, EveryLineHasItsExactText) {
  // The cases fix the rules: energy 0 prints "can not be classified" for a best or a local minimum
  // but nothing for a candidate or a retrieval; a candidate gets " *" when its energy (second
  // argument) is at or above the first argument; a best count above 1 adds the ties message; a
  // local minimum above 800 steps adds the retraining line.
  const LineCase cases[] = {
      {"best", [] { engine::PrintBest(1, 37, "010110"); }, "010110  37  1\r\n\r\n"},
      {"best with ties", [] { engine::PrintBest(2, 5, "01"); },
       "01  5  2\r\n\r\n There are 2 Patterns found with equal weight \r\n"
       " More training for this pattern is suggested\r\n\r\n"},
      {"best of energy 0", [] { engine::PrintBest(3, 0, "01"); }, " pattern can not be classified \r\n"},
      {"candidate at the running best", [] { engine::PrintCandidate(9, 9, "11"); }, "11\t9  *\r\n\r\n"},
      {"candidate above the running best", [] { engine::PrintCandidate(9, 4294967295u, "11"); },
       "11\t4294967295  *\r\n\r\n"},
      {"candidate below the running best", [] { engine::PrintCandidate(9, 8, "11"); }, "11\t8\r\n\r\n"},
      {"candidate of energy 0", [] { engine::PrintCandidate(0, 0, "11"); }, ""},
      {"retrieval", [] { engine::PrintRetrieval(12, "101"); }, "101\t12\r\n\r\n"},
      {"retrieval of energy 0", [] { engine::PrintRetrieval(0, "101"); }, ""},
      {"local minimum", [] { engine::PrintLocalMinimum(7, 800, "10"); }, "10  7\r\n"},
      {"local minimum after many steps", [] { engine::PrintLocalMinimum(7, 801, "10"); },
       "10  7\r\nretraining pattern is suggested\r\n"},
      {"local minimum of energy 0", [] { engine::PrintLocalMinimum(0, 3, "10"); },
       "10  0\r\n pattern can not be classified \r\n"},
      {"echo", [] { engine::EchoRecognitionVector("0x1"); }, "0x1\r\n"},
      {"mismatch", [] { engine::PrintDistributionMismatch(); },
       " Recognition data does not match user distribution data \r\n"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The file opens at engineSettings.outputFileName, which the fixture has pointed into the
    // test's scratch directory.
    ASSERT_EQ(kv_OpenOutputFile(), 0);
    c.print();
    // Closing before reading back means the printed text is in the file when output() reads it.
    kv_CloseOutputFile();
    EXPECT_EQ(output(), c.expected);
  }
}

}  // namespace
