// A small series through encoder, engine and report, in each encoding.
#include <string>

#include "engine/recognition/recognition_drivers.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "prediction/encoders/encoders.h"
#include "prediction/reports/reports.h"
#include "listing.h"
#include "scratch.h"

namespace {

struct EndToEndCase {
  const char* name;
  int (*encode)(int);
  int (*report)(int, int, int);
  std::string report_text;  // "\n" stands for CR LF
  friend void PrintTo(const EndToEndCase& c, std::ostream* out) { *out << c.name; }
};

// One variable alternating between 0 and 11 at precision 10 and trend 2
// (20 neurons): the last row is 0, and every stored window that begins
// with 0 votes for 11.
const EndToEndCase endToEndCases[] = {
    {"Linear", EncodeLinear, ReportLinear,
     columns + "11.495       32\n" + dashes + summary("11.495", "11.495", "32")},
    {"Enumerative", EncodeEnumerative, ReportLinear,
     columns + "11.495       32\n" + dashes + summary("11.495", "11.495", "32")},
    // Growth rates 109 and -0.990909 (0 is read as 0.1): the last rate is
    // the low one, and the one window that begins with it votes for the high
    // one, grown from the base 0.1.
    {"Exponential", EncodeExponential, ReportExponential,
     columns + "11.495       16\n" + dashes + summary("11.495", "11.495", "16", "0.60495")},
};

class EndToEnd : public Scratch, public ::testing::WithParamInterface<EndToEndCase> {};

// The series is symmetric enough that every bit layout predicts the same.
TEST_P(EndToEnd, SeriesThroughEngineToReportInEveryLayout) {
  const EndToEndCase& c = GetParam();
  predictionSettings.trend = 2;
  write("example2a.txt", "* alternating *\r\n1\r\n0 11 0 11 0\r\n");
  for (int encoding = 1; encoding <= 3; ++encoding) {
    ASSERT_EQ(c.encode(encoding), 0);
    ASSERT_EQ(kv_train(engineSettings.symmetryType), 0);
    ASSERT_EQ(kv_RecognizeUserAll(0), 0);
    ASSERT_EQ(c.report(encoding, 1, -1), 0);
    EXPECT_EQ(read("example2b.txt"), crlf(c.report_text)) << encoding << "\n" << read("example1.dat");
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, EndToEnd, ::testing::ValuesIn(endToEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
