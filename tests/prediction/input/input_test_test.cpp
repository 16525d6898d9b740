/*
 * Drives TestInputFile over a table of small input files and checks three things for each case:
 * the returned code, the row count it writes back, and the exact bytes it echoes into error.tmp.
 * The cases pin down which count forms are accepted, the neuron bound built from count, precision
 * and trend, the syntax of the values and the rules for rows. A few standalone tests cover input
 * or echo files that cannot be opened or written. Each case sets precision and trend before the
 * call, since the bounds depend on them.
 */
#include "prediction/input/input_test.h"

#include <filesystem>
#include <string>

#include "scratch.h"

namespace {

// One file case: result is the expected return code, rows the row count expected back (-1 whenever
// the file fails), echo the expected bytes of error.tmp.
struct InputCase {
  const char* name;
  int precision;
  int trend;
  std::string input;
  int result;
  int rows;
  std::string echo;  // "\n" stands for CR LF
  // Lets GoogleTest print just the case name when a parameter appears in a failure message.
  friend void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }
};

// The echo of a file that passes the count bounds: comment, count block,
// both neuron lines, then what follows.
std::string passedCount(const std::string& comment, int count, int neurons, const std::string& rest) {
  std::string n = std::to_string(neurons);
  return comment + "\n\n" + std::to_string(count) + "\n\n\nNeurons: " + n + "\n\nNeurons: " + n + "\n" + rest;
}

// Produces count values cycling through the digits 0 to 6, with a line break after every tenth
// value; values(11) gives "0 1 2 3 4 5 6 0 1 2\n3 ".
std::string values(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i % 7) + (i % 10 == 9 ? "\n" : " ");
  return text;
}

// The echoed neurons are count × precision × trend, such as 20 × 10 × 5 = 1000. Neuron counts of
// 16 and 10000 fail with code 4, while 20, 40 and 1000 pass. A passing file echoes a Columns line
// equal to the trend. Its rows are the value count divided by the count, so 8 values at count 2
// give 4 rows; that is fewer than trend 5, which gives code 9. Negative counts echo as 4294967295.
// A failing file echoes only up to where reading stopped, for example "1e" for an exponent.
const InputCase inputCases[] = {
    {"CountZero", 10, 5, "* *0\n1 2\n", 4, -1, "* *\n\n0\n\n\nNeurons: 0\n"},
    {"NoFirstStar", 10, 5, "no comment\n1 2", 2, -1, "no comment\n1 2"},
    {"EmptyFile", 10, 5, "", 2, -1, ""},
    {"CommentNotClosed", 10, 5, "title * comment 1 2", 3, -1, "title * comment 1 2"},
    {"CountNotANumber", 10, 5, "**abc 1 2", 4, -1, "**\n\n0\n\n\nNeurons: 0\n"},
    {"CountTwentyFits", 10, 5, "**20\n" + values(100), 0, 5,
     passedCount("**", 20, 1000, values(100) + "\nColumns: 5\n")},
    {"CountTimesTrendReachesThousand", 10, 5, "**200 1", 4, -1, "**\n\n200\n\n\nNeurons: 10000\n"},
    {"NeuronsBelowTwenty", 2, 2, "**4 1 2 3 4 5 6 7 8", 4, -1, "**\n\n4\n\n\nNeurons: 16\n"},
    {"NeuronsTwenty", 2, 2, "**5 1 2 3 4 5 6 7 8 9 10", 0, 2,
     passedCount("**", 5, 20, "1 2 3 4 5 6 7 8 9 10\nColumns: 2\n")},
    {"NegativeCountWrapsAndFails", 10, 5, "** -1 5", 4, -1, "**\n\n4294967295\n\n\nNeurons: 214748364750\n"},
    {"NegativeCountNeverWrapsIntoTheBounds", 10, 5, "** -4294967295 5", 4, -1,
     "**\n\n4294967295\n\n\nNeurons: 214748364750\n"},
    {"HexadecimalCount", 10, 2, "**0x2 1 2 3 4", 0, 2, passedCount("**", 2, 40, "1 2 3 4\nColumns: 2\n")},
    {"RealNumberForms", 10, 2, "* t *\n2\n1.5 2\n-3 .25\n", 0, 2,
     passedCount("* t *", 2, 40, "1.5 2\n-3 .25\n\nColumns: 2\n")},
    {"SignSeparatedFromDigits", 10, 2, "**2 + 5 -\n5 1 2", 0, 2, passedCount("**", 2, 40, "+ 5 -\n5 1 2\nColumns: 2\n")},
    {"Exponent", 10, 2, "**2 1 1e5 3", 7, -1, passedCount("**", 2, 40, "1 1e")},
    {"PointThenBlank", 10, 2, "**2 1 5. 3 4", 7, -1, passedCount("**", 2, 40, "1 5. ")},
    {"TwoSigns", 10, 2, "**2 1 +-5 3", 7, -1, passedCount("**", 2, 40, "1 +-")},
    {"SignAfterDigits", 10, 2, "**2 1 5-3 4", 7, -1, passedCount("**", 2, 40, "1 5-")},
    {"FormFeed", 10, 2, "**2 1 2\f3 4", 7, -1, passedCount("**", 2, 40, "1 2\f")},
    {"Comma", 10, 2, "**2 1,2 3 4", 7, -1, passedCount("**", 2, 40, "1,")},
    {"TabsAndLineBreaks", 10, 2, "**2\t1\t2\n3\n\n4", 0, 2, passedCount("**", 2, 40, "1\t2\n3\n\n4\nColumns: 2\n")},
    {"IncompleteRow", 10, 2, "**2 " + values(11), 8, -1, passedCount("**", 2, 40, values(11))},
    {"TooFewRows", 10, 5, "**2 " + values(8), 9, 4, passedCount("**", 2, 100, values(8))},
    {"OnlyBlanksAfterCount", 10, 2, "**2 \n \t\n", 6, -1, passedCount("**", 2, 40, "")},
    {"CrLfAndCtrlZ", 10, 2, "*\r\nx\r\n*\r\n2\r\n1 2\r\n3 4\r\n\x1a" "5 6 garbage", 0, 2,
     passedCount("*\nx\n*", 2, 40, "1 2\n3 4\n\nColumns: 2\n")},
    {"LoneSignAtTheEndIsNotCounted", 10, 2, "**2 1 2 3 4 -", 0, 2, passedCount("**", 2, 40, "1 2 3 4 -\nColumns: 2\n")},
    {"PointAtTheEndEndsTheNumber", 10, 2, "**2 1 2 3 5.", 0, 2, passedCount("**", 2, 40, "1 2 3 5.\nColumns: 2\n")},
};

class InputFileTest : public Scratch, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputFileTest, ResultRowsAndEchoBytes) {
  const InputCase& c = GetParam();
  predictionSettings.precision = c.precision;
  predictionSettings.trend = c.trend;
  write("example2a.txt", c.input);
  // Starts at 123 so that every case, failing ones included, is seen to overwrite rows.
  int rows = 123;
  EXPECT_EQ(TestInputFile(rows), c.result);
  EXPECT_EQ(rows, c.rows);
  EXPECT_EQ(read("error.tmp"), crlf(c.echo));
}

// Test names come from the name field, so each name must be unique and usable as a test name.
INSTANTIATE_TEST_SUITE_P(Cases, InputFileTest, ::testing::ValuesIn(inputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No input file is written, so the open fails: code 1 and rows -1.
TEST_F(Scratch, InputFileThatCannotBeOpened) {
  int rows = 0;
  EXPECT_EQ(TestInputFile(rows), 1);
  EXPECT_EQ(rows, -1);
}

TEST_F(Scratch, InputFileThatIsADirectory) {
  std::filesystem::create_directory("example2a.txt");
  int rows = 0;
  EXPECT_EQ(TestInputFile(rows), 1);
}

// A valid input still gives code 1 when the echo file cannot be created.
TEST_F(Scratch, EchoFileThatCannotBeOpened) {
  write("example2a.txt", "**1 1 2 3 4 5");
  std::filesystem::create_directory("error.tmp");
  int rows = 0;
  EXPECT_EQ(TestInputFile(rows), 1);
}

TEST_F(Scratch, InputFileNameIsNeverTruncated) {
  // 200 letters plus ".txt" make a 204-character name. Count 1 over five values gives five rows
  // and one variable.
  predictionSettings.inputFileName = std::string(300, 'a') .substr(0, 200) + ".txt";
  write(predictionSettings.inputFileName, "**1 1 2 3 4 5");
  int rows = 0;
  EXPECT_EQ(TestInputFile(rows), 0);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(predictionSettings.variableCount, 1u);
}

TEST_F(Scratch, EchoWriteFailureIsNotSuccess) {
  // Fails the case at once where /dev/full is absent, rather than leaving the symlink below
  // pointing nowhere.
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  write("example2a.txt", "**1 1 2 3 4 5");
  // Every write to /dev/full fails for lack of space, so the echo cannot be completed and the call
  // must not return 0.
  std::filesystem::create_symlink("/dev/full", "error.tmp");
  int rows = 0;
  EXPECT_EQ(TestInputFile(rows), 1);
}

}  // namespace
