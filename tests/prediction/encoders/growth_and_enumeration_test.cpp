/*
 * Runs the exponential and enumerative encoders and the two range scans on small series written to
 * example2a.txt. It compares the engine files they write, and the ranges and history rows they
 * leave in predictionSettings, with expected text. Exponential encoding codes the rates between
 * neighbouring rows and keeps the last value as a base. Enumerative encoding matches the linear
 * files except that its distribution file lists every combination of levels, bounded by
 * enumerationLimit.
 */
#include <string>
#include <vector>

#include "prediction/encoders/encoders.h"
#include "prediction/encoders/enumeration.h"
#include "scratch.h"

namespace {

class EncoderTest : public Scratch {};

// Rates 1.0, 0.5, -0.5: range -0.5 .. 1 (step 0.165), so the levels are 9, 6 and 0.
TEST_F(EncoderTest, ExponentialWritesGrowthRows) {
  // Four values give three rates; at trend 2 they form two training windows, and the last rate
  // alone starts the recognition vector.
  predictionSettings.trend = 2;
  write("example2a.txt", "* g *\n1\n10 20 30 15\n");
  ASSERT_EQ(EncodeExponential(1), 0);
  const std::string one = "1111111111 ", half = "0001111111 ", minusHalf = "0000000001 ";
  // The header 20 is precision 10 times trend 2; each training line is one window of two rate
  // groups.
  EXPECT_EQ(read("example1.trn"), crlf("* g *\n20\n" + one + half + "\n" + half + minusHalf + "\n\n"));
  EXPECT_EQ(read("example1.rtn"), crlf("* g *\n20\n" + one + half));
  EXPECT_EQ(read("example1.rec"), crlf("* g *\n" + minusHalf + "xxxxxxxxxx "));
  // Vector length 10, pattern count 3, then one pattern per rate in input order.
  EXPECT_EQ(read("example1.usd"), crlf("* g *\n10   3\n1111111111\n 0001111111\n 0000000001\n "));
  EXPECT_EQ(predictionSettings.variableMax[0], 1.0f);
  EXPECT_EQ(predictionSettings.variableMin[0], -0.5f);
  EXPECT_EQ(predictionSettings.variableMin[1], 15.0f);  // the base value
  // History row 0 is the first row of the recognition vector, here the last rate.
  EXPECT_EQ(predictionSettings.historyRows.value(0, 0), -0.5f);
}

TEST_F(EncoderTest, ExponentialSnapsValuesNearZeroAndKeepsTheLastAsBase) {
  predictionSettings.trend = 2;
  write("example2a.txt", "**1 10 11 12.1");
  ASSERT_EQ(EncodeExponential(3), 0);
  // The rates (11 - 10) / 10 and (12.1 - 11) / 11 are both 0.1, so the range is empty.
  EXPECT_FLOAT_EQ(predictionSettings.variableMin[0], 0.1f);
  EXPECT_FLOAT_EQ(predictionSettings.variableMax[0], 0.1f);
  EXPECT_EQ(predictionSettings.variableMin[1], 12.1f);

  write("example2a.txt", "**1 0 0.05 -0.05");  // read as 0.1, 0.1, -0.1: rates 0 and -2
  ASSERT_EQ(EncodeExponential(1), 0);
  EXPECT_EQ(predictionSettings.variableMax[0], 0.0f);
  EXPECT_EQ(predictionSettings.variableMin[0], -2.0f);
  EXPECT_EQ(predictionSettings.variableMin[1], -0.1f);
}

TEST_F(EncoderTest, ExponentialWithRowsEqualToTrendHasNoTrainingVector) {
  predictionSettings.trend = 2;
  write("example2a.txt", "**1 10 20");
  ASSERT_EQ(EncodeExponential(1), 0);
  // Two values give one rate, too few for a window of two, so the training file holds only its
  // header and length.
  EXPECT_EQ(read("example1.trn"), crlf("**\n20\n\n"));
  // A single rate of 1: an empty range, so the level is the rate truncated.
  EXPECT_EQ(read("example1.usd"), crlf("**\n10   1\n0000000011\n "));
}

// A directory at the retraining file's name makes its opening fail with result 3. Both encoders
// still leave the other three files emptied, while the linear encoder leaves the files after the
// failing one untouched.
TEST_F(EncoderTest, ExponentialAndEnumerativeOpenAllFilesBeforeChecking) {
  write("example2a.txt", "**1 1 2 3 4 5");
  std::filesystem::create_directory("example1.rtn");
  for (auto encode : {EncodeExponential, EncodeEnumerative}) {
    for (const char* name : {"example1.trn", "example1.rec", "example1.usd"}) write(name, "old");
    EXPECT_EQ(encode(1), 3);
    EXPECT_EQ(read("example1.trn"), "");
    EXPECT_EQ(read("example1.rec"), "");
    EXPECT_EQ(read("example1.usd"), "");
  }
}

// The linear scan wants a count of 1 .. 9,999; the growth scan refuses only
// counts of 10,000 or more.
TEST_F(EncoderTest, RangeScansRefuseTheirCounts) {
  // A count of 0 is refused only by the linear scan. A file without a comment section gives 2 to
  // both scans, and an unclosed one gives 3.
  struct Case {
    const char* input;
    int linear, growth;
  } cases[] = {{"**0 1 2", 2, 0}, {"**10000 1 2", 2, 2}, {"**9999 1 2", 0, 0}, {"no comment", 2, 2}, {"* open", 3, 3}};
  for (const Case& c : cases) {
    write("example2a.txt", c.input);
    std::vector<float> maxima, minima;
    EXPECT_EQ(ScanLinearRange(1, maxima, minima), c.linear) << c.input;
    EXPECT_EQ(ScanGrowthRange(1, maxima, minima), c.growth) << c.input;
  }
}

// N = 3, V = 2, "0" layout: variable 0 changes fastest.
TEST_F(EncoderTest, EnumerativeOffersEveryCombination) {
  predictionSettings.precision = 3;
  predictionSettings.trend = 4;
  write("example2a.txt", "**2 0 0  1 5  2 10  1 5");
  // The linear encoder's files at layout 3 are the reference for every file except the
  // distribution file.
  ASSERT_EQ(EncodeLinear(3), 0);
  const std::string training = read("example1.trn"), retraining = read("example1.rtn"),
                    recognition = read("example1.rec");
  ASSERT_EQ(EncodeEnumerative(3), 0);
  EXPECT_EQ(read("example1.trn"), training);
  EXPECT_EQ(read("example1.rtn"), retraining);
  EXPECT_EQ(read("example1.rec"), recognition);
  // Length 6 is 3 levels times 2 variables, and the count 9 is 3 to the power 2.
  EXPECT_EQ(read("example1.usd"), crlf("**\n6   9\n"
                                       "100 100 \n010 100 \n001 100 \n"
                                       "100 010 \n010 010 \n001 010 \n"
                                       "100 001 \n010 001 \n001 001 \n"));
}

TEST_F(EncoderTest, EnumerativeRefusesTooManyPatterns) {
  // Ten to the 6th and 2 to the 32nd both reach enumerationLimit, as the powerBelow cases below
  // confirm.
  struct Case {
    int precision, variables;
    const char* patterns;
  } cases[] = {{10, 6, "1000000"}, {2, 32, "4294967296"}};
  for (const Case& c : cases) {
    predictionSettings.precision = c.precision;
    predictionSettings.trend = 2;
    std::string input = "**" + std::to_string(c.variables);
    for (int i = 0; i < 2 * c.variables; ++i) input += " " + std::to_string(i);
    write("example2a.txt", input);
    // On result 5 the distribution file keeps only its header with the full count, the training
    // file only its header, and the recognition file only its comment.
    EXPECT_EQ(EncodeEnumerative(1), 5);
    const std::string length = std::to_string(c.precision * c.variables);
    EXPECT_EQ(read("example1.usd"), crlf("**\n" + length + "   " + c.patterns + "\n"));
    EXPECT_EQ(read("example1.trn"), crlf("**\n" + std::to_string(c.precision * c.variables * 2) + "\n"));
    EXPECT_EQ(read("example1.rec"), crlf("**\n"));
  }
}

TEST(Enumeration, ExactPowersAndTheLimit) {
  EXPECT_EQ(exactPower(10, 5), "100000");
  EXPECT_EQ(exactPower(2, 100), "1267650600228229401496703205376");
  EXPECT_EQ(exactPower(7, 0), "1");
  // These cases place enumerationLimit above 10^5 and at most at 10^6.
  EXPECT_TRUE(powerBelow(10, 5, enumerationLimit));
  EXPECT_FALSE(powerBelow(10, 6, enumerationLimit));
  EXPECT_FALSE(powerBelow(2, 32, enumerationLimit));
  EXPECT_TRUE(powerBelow(1, 999, enumerationLimit));
}

}  // namespace
