// The engine reads what the encoders write: every file of every encoding
// passes the engine's own format test, and the training file trains.
#include <string>

#include "engine/files/data_file_tests.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "prediction/encoders/encoders.h"
#include "scratch.h"

namespace {

// Each case pairs a name with an encoder, and PrintTo makes a failing case print as that name
// rather than as raw bytes.
struct EncoderCase {
  const char* name;
  int (*encode)(int);
  friend void PrintTo(const EncoderCase& c, std::ostream* out) { *out << c.name; }
};

class EngineAcceptsEncodedFiles : public Scratch, public ::testing::WithParamInterface<EncoderCase> {};

TEST_P(EngineAcceptsEncodedFiles, InEveryLayout) {
  predictionSettings.precision = 4;
  predictionSettings.trend = 3;
  write("example2a.txt", "* two variables *\r\n2\r\n1 10\r\n2 12\r\n4 9\r\n3 15\r\n5 11\r\n6 14\r\n");
  // The same two-variable series is encoded in each of the three bit layouts in turn, and each
  // check streams the layout so a failure names it.
  for (int encoding = 1; encoding <= 3; ++encoding) {
    ASSERT_EQ(GetParam().encode(encoding), 0) << encoding;
    EXPECT_EQ(kv_TestTrainingFile(), 0) << encoding;
    // Two variables at precision 4 and trend 3 give 2 × 4 × 3 = 24 neurons, just as one variable
    // at precision 10 and trend 2 gives 20.
    EXPECT_EQ(engineSettings.neuronCount, 24u);
    EXPECT_EQ(kv_TestRetrainingFile(), 0) << encoding;
    EXPECT_EQ(kv_TestRecognitionFile(), 0) << encoding;
    EXPECT_EQ(kv_TestDistributionFile(), 0) << encoding;
    EXPECT_EQ(kv_train(0), 0) << encoding;
  }
}

// The lambda names each instance after its case, so the three runs read as
// Encoders/EngineAcceptsEncodedFiles.InEveryLayout/Linear and so on.
INSTANTIATE_TEST_SUITE_P(Encoders, EngineAcceptsEncodedFiles,
                         ::testing::Values(EncoderCase{"Linear", EncodeLinear}, EncoderCase{"Exponential", EncodeExponential},
                                           EncoderCase{"Enumerative", EncodeEnumerative}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
