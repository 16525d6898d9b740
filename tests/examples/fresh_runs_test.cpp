#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/settings.h"
#include "example_files.h"
#include "examples/example_setups.h"
#include "examples/markov_chain.h"
#include "examples/segment_counter.h"
#include "examples/settings.h"
#include "examples/shifter.h"
#include "fresh_process.h"

namespace {

// A fixed sequence of set-ups and random generators, each file under a name
// of its own in the current directory; false when a file was not written.
bool RunSequence() {
  engineSettings.trainingFileName = "counter.trn";
  if (GenerateCounterTrn() != 0) return false;
  InitializeExample(ExampleSet::Shifter1);
  engineSettings.recognitionFileName = "shifter.rec";
  if (GenerateShifterData(1, ShifterFile::RecognitionOneClass) != 0) return false;
  engineSettings.trainingFileName = "markov.trn";
  if (GenerateMarkovChainTrn() != 0) return false;
  engineSettings.retrainingFileName = "shifter4.rtn";
  return GenerateShifterData(4, ShifterFile::Retraining) == 0;
}

// Every random generator on a name that cannot be opened: each must give 1
// without a draw.
bool FailEveryRandomGenerator() {
  engineSettings.trainingFileName = engineSettings.retrainingFileName = engineSettings.recognitionFileName =
      "missing/example1";
  return GenerateCounterTrn() == 1 && GenerateCounterRec() == 1 &&
         GenerateShifterData(1, ShifterFile::Training) == 1 &&
         GenerateShifterData(3, ShifterFile::RecognitionEnumerative) == 1 && GenerateMarkovChainTrn() == 1;
}

// Runs the sequence in a child process in the folder, after failed opens when
// asked. The test case runs again in a process of its own that has drawn
// nothing yet, so each child starts from the sequence's beginning as a fresh
// start of the program does.
bool RunSequenceInAChild(const std::filesystem::path& folder, bool failedOpensFirst = false) {
  const pid_t child = fork();
  if (child == 0) {
    std::filesystem::current_path(folder);
    _exit((!failedOpensFirst || FailEveryRandomGenerator()) && RunSequence() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FreshRuns, WriteIdenticalFiles) {
  if (testing_support::RerunInAFreshProcess()) return;
  ExampleDirectory directory;
  for (const char* run : {"first", "second", "after failed opens"}) {
    std::filesystem::create_directory(run);
    ASSERT_TRUE(RunSequenceInAChild(directory.path() / run, run[0] == 'a')) << run;
  }
  for (const char* name : {"counter.trn", "shifter.rec", "markov.trn", "shifter4.rtn"}) {
    const std::string first = Contents(std::filesystem::path("first") / name);
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, Contents(std::filesystem::path("second") / name)) << name;
    EXPECT_EQ(first, Contents(std::filesystem::path("after failed opens") / name))
        << name << ": a failed open draws nothing";
  }

  // The same sequence after the draws of one more set-up differs.
  InitializeExample(ExampleSet::Shifter2);
  ASSERT_TRUE(RunSequence());
  EXPECT_NE(Contents("counter.trn"), Contents("first/counter.trn"));
  EXPECT_NE(Contents("shifter4.rtn"), Contents("first/shifter4.rtn"));
}

}  // namespace
