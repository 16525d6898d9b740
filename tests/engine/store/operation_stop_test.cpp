/*
 * Checks how an engine operation is stopped: a reason raised by engine::stopOperation or by a
 * failed write or allocation ends the guarded operation with its fallback result, and
 * kv_TakeStopReason reads and resets that reason. Each case also checks the state left behind: who
 * closes the output stream, whether the trained store survives, and that the next operation runs
 * normally. The cases cover a recognition stopped from its per-vector callback, nested guards,
 * output to a device that rejects every write, and training under a limited address space.
 */
#include "engine/store/operation_stop.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/output_file.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/recognition/recognition_frame.h"
#include "engine/store/pattern_store.h"
#include "engine/training/training.h"
#include "boundary_count.h"
#include "fresh_process.h"
#include "recognition_test_files.h"

namespace {

class OperationStop : public EngineFilesTest {
 protected:
  // Each test starts with a 20-neuron network trained on two patterns, a recognition file of
  // exactly two vectors each with four 'x' positions, and a distribution file; the reason is taken
  // first so one left by an earlier test does not show up here.
  void SetUp() override {
    EngineFilesTest::SetUp();
    kv_TakeStopReason();
    train(20, {"11000000001000000000", "00000100000000000000"});
    writeRecognition("11000000xxxx00000000\n11000000xxxx00000000\n");
    writeFile(engineSettings.distributionFileName, "*outputs*\n4 2\n1000 0010\n");
  }
  void TearDown() override {
    // Closing the stream and taking the reason again keeps a case that failed midway from leaking
    // either into the next test.
    kv_CloseOutputFile();
    kv_TakeStopReason();
    EngineFilesTest::TearDown();
  }
};

TEST_F(OperationStop, AStoppedRecognitionClosesTheStreamItOwnsAndLeavesNothingTrained) {
  struct Case {
    const char* what;
    bool ownsStream;
    engine::StopReason reason;
  };
  const Case cases[] = {
      {"user-defined output, listed", true, engine::StopReason::brokenInvariant},
      {"a mode on the open output file", false, engine::StopReason::outOfMemory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.ownsStream) {
      ASSERT_EQ(kv_OpenOutputFile(), 0);
    }
    int vectors = 0;
    // The callback raises the stop on the second vector, which is the last line of the recognition
    // file, so the stop lands inside the run.
    const int result = engine::runRecognition({.opensOutputFile = c.ownsStream}, [&](const engine::RecognitionVector&) {
      if (++vectors == 2) engine::stopOperation(c.reason);
    });
    // A stopped recognition is expected to return kNothingTrained and leave sizeList empty.
    EXPECT_EQ(result, engine::kNothingTrained);
    EXPECT_EQ(vectors, 2);
    // Only a run that opened the stream itself closes it on the stop; a stream the test opened
    // beforehand stays open.
    EXPECT_EQ(outputFile.isOpen(), !c.ownsStream);
    EXPECT_TRUE(sizeList.IsEmpty());
    EXPECT_EQ(kv_TakeStopReason(), c.reason);

    // Nothing stays blocked: the next run opens the stream itself again.
    kv_CloseOutputFile();
    // Retraining is needed because the stopped run left the store empty.
    train(20, {"11000000001000000000"});
    EXPECT_EQ(kv_RecognizeUserAll(0), 0);
    EXPECT_FALSE(outputFile.isOpen());
    EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::none);
  }
}

TEST_F(OperationStop, AnOperationInsideAnotherLeavesTheStopToTheOuterOne) {
  bool innerReturned = false;
  // The stop raised inside the inner guard is not absorbed there: the outer guard returns its
  // fallback 9 and the line after the inner call never runs.
  const int result = engine::guardOperation(9, [&] {
    engine::guardOperation(4, [] {
      engine::stopOperation(engine::StopReason::brokenInvariant);
      return 0;
    });
    innerReturned = true;
    return 0;
  });
  EXPECT_EQ(result, 9);
  EXPECT_FALSE(innerReturned);
  EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::brokenInvariant);
  EXPECT_EQ(engine::guardOperation(9, [] { return 3; }), 3) << "the guard is free again";
}

// A listing run on a full disk would write about 100 bytes for each of its
// 2^26 candidates; it stops at the first block that cannot be written. The
// work it did is measured in boundaries, whatever the machine's pace:
// fewer than a whole listing of 2^13 candidates (several blocks) reaches.
TEST_F(OperationStop, ARecognitionWhoseOutputCannotBeWrittenStopsAtOnce) {
  // /dev/full accepts opening but fails every write for lack of space.
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  std::vector<std::string> vectors;
  // Each of the 26 training patterns has a single one at position 10 + p, so a recognition vector
  // with 'x' over positions 10 to 35 has 2^26 candidates.
  for (int p = 0; p < 26; ++p) {
    std::string vector(40, '0');
    vector[static_cast<std::size_t>(10 + p)] = '1';
    vectors.push_back(vector);
  }
  train(40, vectors);
  const auto listing = [](const std::string& outputFileName) {
    // Setting the name before opening makes kv_OpenOutputFile open the chosen file.
    engineSettings.outputFileName = outputFileName;
    EXPECT_EQ(kv_OpenOutputFile(), 0);
    kv_TakeStopReason();
    int result = 0;
    // The work is counted in boundaries rather than time, so the comparison holds on machines of
    // any speed.
    const std::int64_t boundaries = testing_support::BoundariesOf([&] { result = kv_RecognizeGeneralAll(1); });
    kv_CloseOutputFile();
    return std::pair(result, boundaries);
  };
  // Thirteen 'x' positions give the reference listing of 2^13 candidates, written to a real file.
  writeRecognition("0000000000" + std::string(13, 'x') + std::string(17, '0') + "\n");
  const auto [wholeResult, wholeListing] = listing(path("listing.dat"));
  ASSERT_EQ(wholeResult, engine::kRecognitionDone);
  // 3u << 16 is 196608 bytes.
  ASSERT_GT(std::filesystem::file_size(path("listing.dat")), 3u << 16) << "the listing fills several blocks";

  writeRecognition("0000000000" + std::string(26, 'x') + "0000\n");
  const auto [result, boundaries] = listing("/dev/full");
  EXPECT_EQ(result, engine::kOutputFileNotUsable);
  EXPECT_LT(boundaries, wholeListing) << "it did not compute on";
  EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::outputNotWritten);
  // Unlike the recognition stops in the first test, a stop for unwritten output keeps the trained
  // store.
  EXPECT_FALSE(sizeList.IsEmpty()) << "the network stays";
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

#if defined(__SANITIZE_ADDRESS__)
// With AddressSanitizer the shadow memory it reserves would already exceed the limit this test
// sets.
constexpr bool kAddressSpaceCanBeLimited = false;  // the sanitizer reserves a huge shadow
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

TEST_F(OperationStop, TrainingThatRunsOutOfMemoryStopsWithoutEndingTheProgram) {
  if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
  // Memory that earlier cases freed would serve the store without a new mapping.
  if (testing_support::RerunInAFreshProcess()) return;
  // 400 vectors of 50,000 ones need 80 MB of store; the child process may
  // take 40 MB more than it holds.
  const std::string ones(50000, '1');
  // 400 lines of 50,000 ones each.
  std::string data;
  for (int i = 0; i < 400; ++i) data += ones + "\n";
  // The header lines come before the 400 vectors of width 50000.
  writeFile(engineSettings.trainingFileName, "*\nlarge\n*\n50000\n" + data);
  // The block runs in a child process: it caps the address space at the current size from
  // /proc/self/statm (pages counted at 4096 bytes) plus 40ul << 20 = 41,943,040 bytes, then
  // trains; exit 0 means kv_train returned 1, the reason was outOfMemory and the store is empty,
  // while exits 2 and 3 mark a failed statm read or setrlimit.
  EXPECT_EXIT(
      {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        unsigned long pages = 0;
        if (statm == nullptr || std::fscanf(statm, "%lu", &pages) != 1) std::exit(2);
        limit.rlim_cur = pages * 4096 + (40ul << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0) std::exit(3);
        const int result = kv_train(0);
        const bool stopped = kv_TakeStopReason() == engine::StopReason::outOfMemory;
        std::exit(result == 1 && stopped && sizeList.IsEmpty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
