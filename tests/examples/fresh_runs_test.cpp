#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/settings.h"
#include "example_files.h"
#include "examples/example_setups.h"
#include "examples/markov_chain.h"
#include "examples/segment_counter.h"
#include "examples/settings.h"
#include "examples/shifter.h"

namespace {

constexpr const char* kFolderVariable = "QV_EXAMPLE_SEQUENCE_FOLDER";

// A fixed sequence of set-ups and random generators, each file under a name
// of its own in the current directory.
void RunSequence() {
  engineSettings.trainingFileName = "counter.trn";
  ASSERT_EQ(GenerateCounterTrn(), 0);
  InitializeExample(ExampleSet::Shifter1);
  engineSettings.recognitionFileName = "shifter.rec";
  ASSERT_EQ(GenerateShifterData(1, ShifterFile::RecognitionOneClass), 0);
  engineSettings.trainingFileName = "markov.trn";
  ASSERT_EQ(GenerateMarkovChainTrn(), 0);
  engineSettings.retrainingFileName = "shifter4.rtn";
  ASSERT_EQ(GenerateShifterData(4, ShifterFile::Retraining), 0);
}

// Run by the case below in a fresh process of its own; skipped otherwise.
TEST(FreshRuns, SequenceIntoTheFolderOfTheEnvironment) {
  const char* folder = std::getenv(kFolderVariable);
  if (folder == nullptr) GTEST_SKIP() << "runs only when started by FreshRuns.WriteIdenticalFiles";
  std::filesystem::current_path(folder);
  RunSequence();
}

TEST(FreshRuns, WriteIdenticalFiles) {
  ExampleDirectory directory;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  for (const char* run : {"first", "second"}) {
    std::filesystem::create_directory(run);
    const std::string command = std::string(kFolderVariable) + "=" + (directory.path() / run).string() + " '" +
                                self + "' --gtest_filter=FreshRuns.SequenceIntoTheFolderOfTheEnvironment >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  for (const char* name : {"counter.trn", "shifter.rec", "markov.trn", "shifter4.rtn"}) {
    const std::string first = Contents(std::filesystem::path("first") / name);
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, Contents(std::filesystem::path("second") / name)) << name;
  }

  // In this process the same sequence after one extra draw differs.
  InitializeExample(ExampleSet::Shifter2);
  RunSequence();
  EXPECT_NE(Contents("counter.trn"), Contents("first/counter.trn"));
  EXPECT_NE(Contents("shifter4.rtn"), Contents("first/shifter4.rtn"));
}

}  // namespace
