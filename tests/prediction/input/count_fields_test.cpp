// Counts read from files: every reader refuses a count outside its file's
// bounds with the result its file test gives, and sizes nothing by it. Each
// row is one count field of one reader (the predictor's and the engine's);
// the field is read with each of four refused counts, and with a valid one,
// in a child process whose address space may grow by 200 MB only.
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "engine/files/data_file_tests.h"
#include "engine/files/output_file.h"
#include "engine/recognition/distribution_table.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/settings.h"
#include "engine/store/operation_stop.h"
#include "engine/training/training.h"
#include "prediction/batch/batch_files.h"
#include "prediction/encoders/encoders.h"
#include "prediction/input/input_test.h"
#include "prediction/runs/average_runs.h"
#include "prediction/settings.h"
#include "services/shell_services.h"
#include "driver_scratch.h"

namespace {

// -1, 2^32-1, 2^31, 10^9, and two negative counts that an unsigned 32-bit
// count would wrap into the bounds: -(2^32-1) to 1, -(2^32-20) to 20.
constexpr std::array<const char*, 6> refusedCounts = {"-1",         "4294967295",  "2147483648",
                                                      "1000000000", "-4294967295", "-4294967276"};

struct CountField {
  const char* name;
  const char* file;
  std::string text;  // '#' stands for the count
  std::function<int()> read;  // the reader, on the file as written; its result
  const char* validCount;
  int validResult;
  std::array<int, refusedCounts.size()> refusedResults;  // in the order of refusedCounts
  friend void PrintTo(const CountField& field, std::ostream* out) { *out << field.name; }
};

void writeFile(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

std::string withCount(const std::string& text, const std::string& count) {
  std::string out = text;
  out.replace(out.find('#'), 1, count);
  return out;
}

// Trend 2 (DriverScratch) and precision 10: one variable makes 20 neurons.
const std::string series = "* series *\r\n#\r\n0 11 0 11 0\r\n";
const std::string batch = "* batch *\r\nout.txt\r\n#\r\nin.txt\r\n";

// N = 20, the x's a section of two, and the two output patterns of two bits.
const std::string twentyBits = "11000000001000000000";
const std::string trainingFile = "*\ntraining\n*\n#\n" + twentyBits + "\n";
const std::string retrainingFile = "*\nretraining\n*\n#\n" + twentyBits + "\n";
const std::string lengthOfPatterns = "*\noutputs\n*\n# 2\n10 01\n";
const std::string numberOfPatterns = "*\noutputs\n*\n2 #\n10 01\n";
const std::string twoLongPatterns = std::string(100000, '1') + "\n" + std::string(100000, '0') + "\n";

using Reader = std::function<int()>;

// The reader on a store trained with N = 20 from a file of its own, so that
// the row's training file stays as written.
Reader afterTraining(Reader reader) {
  return [reader] {
    engineSettings.trainingFileName = "trained.trn";
    writeFile("trained.trn", "*\ntrained\n*\n20\n" + twentyBits + "\n");
    kv_train(0);
    engineSettings.trainingFileName = EngineSettings{}.trainingFileName;
    writeFile(engineSettings.recognitionFileName, "*\nvector\n*\n110000000010000000xx\n");
    return reader();
  };
}

// The reader after the training test of the row's file has set N, which it
// does whatever the count's range.
Reader afterTrainingTest(Reader reader) {
  return afterTraining([reader] {
    writeFile(engineSettings.distributionFileName, "*\noutputs\n*\n2 2\n10 01\n");
    kv_TestTrainingFile();
    return reader();
  });
}

int recognizeUserAll() { return kv_RecognizeUserAll(0); }

// The Run command's recognition, which runs no file test.
int runRecognition() {
  kv_OpenOutputFile();
  const int result = kv_RunRecognition(0);
  kv_CloseOutputFile();
  return result;
}

// The number of patterns the table holds.
int loadDistribution() {
  engine::DistributionTable table;
  table.load();
  return table.count();
}

// The lines of the table an N-Average run leaves; -1 when the run did not
// end by showing it.
int tableLines() {
  if (MessageCode != 553) return -1;
  std::ifstream table(predictionSettings.resultsFilePath(), std::ios::binary);
  int lines = 0;
  for (std::string line; std::getline(table, line);) ++lines;
  return lines;
}

Reader averageRun(void (*run)(int mode, int steps, InputChoice choice), int mode) {
  return [=] {
    run(mode, 3, InputChoice::file);
    return tableLines();
  };
}

int runBatchFileOfThreePasses() {
  writeFile(predictionSettings.batchFileName, "* batch *\r\nexample2b.txt\r\n10 2 301 1\r\nexample2a.txt\r\n");
  std::string input, output, precision, trend;
  std::int32_t fileInput = 0, directoryInput = 0;
  PredictionLink link{input, output, precision, trend, fileInput, directoryInput};
  RunBatchFile(link);
  return tableLines();
}

int testBatchFile() {
  writeFile("in.txt", "input");
  return TestBatchFile();
}

auto& variableMax = predictionSettings.variableMax;
auto& variableMin = predictionSettings.variableMin;

const CountField countFields[] = {
    {"InputTest", "example2a.txt", series, [] { int rows; return TestInputFile(rows); }, "1", 0, {4, 4, 4, 4, 4, 4}},
    {"LinearRangeScan", "example2a.txt", series, [] { return ScanLinearRange(5, variableMax, variableMin); }, "1", 0,
     {2, 2, 2, 2, 2, 2}},
    {"GrowthRangeScan", "example2a.txt", series, [] { return ScanGrowthRange(5, variableMax, variableMin); }, "1", 0,
     {2, 2, 2, 2, 2, 2}},
    {"LinearEncoder", "example2a.txt", series, [] { return EncodeLinear(1); }, "1", 0, {1, 1, 1, 1, 1, 1}},
    {"ExponentialEncoder", "example2a.txt", series, [] { return EncodeExponential(1); }, "1", 0, {1, 1, 1, 1, 1, 1}},
    {"EnumerativeEncoder", "example2a.txt", series, [] { return EncodeEnumerative(1); }, "1", 0, {1, 1, 1, 1, 1, 1}},
    // A failed first pass leaves an empty table, shown as after any run.
    {"ThreeAverageLinear", "example2a.txt", series, averageRun(RunAverageLinear, 1), "1", 3, {0, 0, 0, 0, 0, 0}},
    {"ThreeAverageExponential", "example2a.txt", series, averageRun(RunAverageExponential, 4), "1", 3,
     {0, 0, 0, 0, 0, 0}},
    {"BatchRunOfThreePasses", "example2a.txt", series, runBatchFileOfThreePasses, "1", 3, {0, 0, 0, 0, 0, 0}},
    {"BatchTestPrecision", "batch.txt", withCount(batch, "# 2 301 1"), testBatchFile, "10", 0, {5, 5, 5, 5, 5, 5}},
    {"BatchTestTrend", "batch.txt", withCount(batch, "10 # 301 1"), testBatchFile, "2", 0, {6, 6, 6, 6, 6, 6}},
    {"BatchTestRunCode", "batch.txt", withCount(batch, "10 2 # 1"), testBatchFile, "301", 0, {7, 7, 7, 7, 7, 7}},
    {"BatchTestNumberOfFiles", "batch.txt", withCount(batch, "10 2 301 #"), testBatchFile, "1", 0, {8, 8, 8, 8, 8, 8}},
    {"TrainingTest", "example1.trn", trainingFile, kv_TestTrainingFile, "20", 0, {4, 4, 4, 4, 4, 4}},
    {"Training", "example1.trn", trainingFile, [] { return kv_train(0); }, "20", 0, {1, 1, 1, 1, 1, 1}},
    {"RetrainingTest", "example1.rtn", retrainingFile, afterTraining(kv_TestRetrainingFile), "20", 0,
     {4, 4, 4, 4, 4, 4}},
    {"Retraining", "example1.rtn", retrainingFile, afterTraining([] { return kv_retrain(0); }), "20", 0,
     {1, 1, 1, 1, 1, 1}},
    {"DistributionTestLength", "example1.usd", lengthOfPatterns, kv_TestDistributionFile, "2", 0, {4, 4, 4, 4, 4, 4}},
    // A negative number of patterns is never enough digits.
    {"DistributionTestPatterns", "example1.usd", numberOfPatterns, kv_TestDistributionFile, "2", 0, {8, 5, 5, 5, 8, 8}},
    {"UserRecognitionLength", "example1.usd", lengthOfPatterns, afterTraining(recognizeUserAll), "2", 0,
     {4, 4, 4, 4, 4, 4}},
    {"UserRecognitionPatterns", "example1.usd", numberOfPatterns, afterTraining(recognizeUserAll), "2", 0,
     {4, 4, 4, 4, 4, 4}},
    // The reader of the table relies on the test; still, a count within the
    // bounds reserves no more than the file has room for: 100,000 patterns
    // of 100,000 bits would take 1.25 GB, the file holds two.
    {"DistributionReaderLength", "example1.usd", lengthOfPatterns, loadDistribution, "2", 2, {0, 0, 0, 0, 0, 0}},
    {"DistributionReaderPatterns", "example1.usd", "*\noutputs\n*\n100000 #\n" + twoLongPatterns, loadDistribution,
     "100000", 2, {0, 0, 0, 0, 0, 0}},
    {"RecognitionTestAfterTrainingTest", "example1.trn", trainingFile, afterTrainingTest(kv_TestRecognitionFile), "20",
     0, {4, 4, 4, 4, 4, 4}},
    {"UserRecognitionAfterTrainingTest", "example1.trn", trainingFile, afterTrainingTest(recognizeUserAll), "20", 0,
     {1, 1, 1, 1, 1, 1}},
    {"RunRecognitionAfterTrainingTest", "example1.trn", trainingFile, afterTrainingTest(runRecognition), "20", 0,
     {1, 1, 1, 1, 1, 1}},
};

// Lets the address space of this process grow by `bytes` at most.
bool limitAddressSpaceGrowth(unsigned long bytes) {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  const bool read = statm != nullptr && std::fscanf(statm, "%lu", &pages) == 1;
  if (statm != nullptr) std::fclose(statm);
  if (!read) return false;
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = pages * static_cast<unsigned long>(sysconf(_SC_PAGESIZE)) + bytes;
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

// The predictor's tables hold what one small series needs.
bool tablesStaySmall() {
  constexpr std::size_t small = 1 << 16;
  const PredictionSettings& settings = predictionSettings;
  return settings.variableMax.capacity() < small && settings.variableMin.capacity() < small &&
         settings.historyRows.rowCount() < small && settings.historyBases.rowCount() < small;
}

// The exit status of a child that reads the field with the count.
int readInChild(const CountField& field, const std::string& count, int expected) {
  if (!limitAddressSpaceGrowth(200ul << 20)) return 10;
  MessageCode = 0;
  kv_TakeStopReason();  // a stop left over from an earlier case of this process
  writeFile(field.file, withCount(field.text, count));
  const int result = field.read();
  if (result != expected) {
    std::fprintf(stderr, "result %d, expected %d\n", result, expected);
    return 1;
  }
  // The engine stops an operation that runs out of memory with the same
  // result as a refused file.
  if (kv_TakeStopReason() != engine::StopReason::none) {
    std::fprintf(stderr, "the engine ran out of memory\n");
    return 2;
  }
  if (!tablesStaySmall()) {
    std::fprintf(stderr, "the predictor's tables grew\n");
    return 3;
  }
  return 0;
}

class CountFields : public DriverScratch, public ::testing::WithParamInterface<CountField> {};

TEST_P(CountFields, ARefusedCountFailsAndSizesNothing) {
  const CountField& field = GetParam();
  for (std::size_t i = 0; i < refusedCounts.size(); ++i) {
    SCOPED_TRACE(refusedCounts[i]);
    EXPECT_EXIT(std::exit(readInChild(field, refusedCounts[i], field.refusedResults[i])), testing::ExitedWithCode(0),
                "");
  }
  SCOPED_TRACE(field.validCount);
  EXPECT_EXIT(std::exit(readInChild(field, field.validCount, field.validResult)), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Readers, CountFields, ::testing::ValuesIn(countFields),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
