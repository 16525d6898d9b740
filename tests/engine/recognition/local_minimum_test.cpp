#include <gtest/gtest.h>

#include <string>

#include "engine/files/output_file.h"
#include "engine/store/random_generator.h"
#include "engine/recognition/recognition_drivers.h"
#include "fresh_process.h"
#include "recognition_test_files.h"

namespace {

using testing_support::DrawOfAFreshProcess;
using testing_support::RerunInAFreshProcess;

const std::string kSeparator = "\n ---------------------------- \n";

class LocalMinimumTest : public EngineFilesTest {
 protected:
  void TearDown() override {
    kv_CloseOutputFile();
    EngineFilesTest::TearDown();
  }
};

TEST_F(LocalMinimumTest, EachRunDiscardsAHundredDrawsThenDrawsOnePerPosition) {
  if (RerunInAFreshProcess()) return;
  // N = 20: {0,1,10} weighs 16 at distance 0, 8 at distance 1.
  train(20, {"11000000001000000000", "11000000000100000000", "11000000001100000000"});
  writeRecognition("11000000001x00000000\n11000000001100000000\n");
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  ASSERT_EQ(kv_LocalMinimum(2), 0);
  kv_CloseOutputFile();
  // Position 11 at '1' lets all three patterns lie inside: 8 + 8 + 16 beats 16.
  EXPECT_EQ(output(), crlf(kSeparator + "11000000001x00000000\n11000000001100000000  32\n11000000001100000000  32\n" +
                           "11000000001100000000\n"));
  // Two runs of 100 + 1 draws; the vector without x's draws nothing.
  EXPECT_EQ(engine::randomNext(), DrawOfAFreshProcess(203));
}

TEST_F(LocalMinimumTest, NoRunsWriteOnlyTheEcho) {
  if (RerunInAFreshProcess()) return;
  train(20, {"11000000001000000000"});
  writeRecognition("11000000001x00000000");
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  ASSERT_EQ(kv_LocalMinimum(0), 0);
  kv_CloseOutputFile();
  EXPECT_EQ(output(), crlf(kSeparator + "11000000001x00000000\n"));
  EXPECT_EQ(engine::randomNext(), DrawOfAFreshProcess(1));
}

TEST_F(LocalMinimumTest, ALongAscentAdvisesRetraining) {
  // Nothing ever lies inside, so every position ends at '1' and the ascent
  // stops a full sweep after the last position that changed: far more than
  // 400 visits for a random start over 299 positions.
  train(300, {"1" + std::string(299, '0')});
  const std::string vector = "0" + std::string(299, 'x');
  writeRecognition(vector);
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  ASSERT_EQ(kv_LocalMinimum(1), 0);
  kv_CloseOutputFile();
  EXPECT_EQ(output(), crlf(kSeparator + vector + "\n0" + std::string(299, '1') +
                           "  0\nretraining pattern is suggested\n pattern can not be classified \n"));
}

}  // namespace
