/*
 * Drives the dynamic system, Markov chain, segment counter, shifter and XOR generators into
 * failure and checks what they return and what they leave on disk. The cases cover a full device,
 * a stop raised at a boundary, names that cannot be opened, sizes the counter and shifter refuse,
 * and where the shifter breaks its lines. kGenerators and NameEveryFile are shared by these cases:
 * each case points all four file names at one path, then runs every generator against it.
 * exampleSettings and engineSettings are global state that each case sets before it calls a
 * generator, and later checks read the positions the generators store there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/settings.h"
#include "example_files.h"
#include "examples/dynamic_system.h"
#include "examples/markov_chain.h"
#include "examples/segment_counter.h"
#include "examples/settings.h"
#include "examples/shifter.h"
#include "examples/xor_sets.h"
#include "stopping_watcher.h"

namespace {

struct GeneratorCase {
  const char* name;
  int (*generate)();
};

// Wrappers that fix the group count and file kind, so the shifter fits the int() slot of the
// table.
int ShifterTrn1() { return GenerateShifterData(1, ShifterFile::Training); }
int ShifterRtn2() { return GenerateShifterData(2, ShifterFile::Retraining); }
int ShifterOneClass3() { return GenerateShifterData(3, ShifterFile::RecognitionOneClass); }
int ShifterEnumerative4() { return GenerateShifterData(4, ShifterFile::RecognitionEnumerative); }
int ShifterUsd2() { return GenerateShifterData(2, ShifterFile::Distribution); }

// The table covers each of the five families, with each kind of file they write listed once.
const GeneratorCase kGenerators[] = {
    {"counter training", GenerateCounterTrn},      {"counter retraining", GenerateCounterRtn},
    {"counter recognition", GenerateCounterRec},   {"shifter training", ShifterTrn1},
    {"shifter retraining", ShifterRtn2},           {"shifter one class", ShifterOneClass3},
    {"shifter enumerative", ShifterEnumerative4},  {"shifter distribution", ShifterUsd2},
    {"XOR2 training", GenerateXor2Trn},            {"XOR2 retraining", GenerateXor2Rtn},
    {"XOR2 recognition", GenerateXor2Rec},         {"XOR3 training", GenerateXor3Trn},
    {"XOR3 retraining", GenerateXor3Rtn},          {"XOR3 recognition", GenerateXor3Rec},
    {"dynamic training", GenerateDynamicSystemTrn}, {"dynamic distribution", GenerateDynamicSystemUsd},
    {"dynamic recognition", GenerateDynamicSystemRec}, {"Markov training", GenerateMarkovChainTrn},
    {"Markov distribution", GenerateMarkovChainUsd}, {"Markov recognition", GenerateMarkovChainRec},
};

// With all four names set, the test does not depend on which setting a generator reads.
void NameEveryFile(const std::string& name) {
  engineSettings.trainingFileName = engineSettings.retrainingFileName = name;
  engineSettings.recognitionFileName = engineSettings.distributionFileName = name;
}

TEST(GeneratorFailures, AFullDiskGivesOneForEveryGenerator) {
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  ExampleDirectory directory;
  // Large counts make each generator write many vectors before it would finish.
  exampleSettings.trainingVectorCount = exampleSettings.retrainingVectorCount = 2000;
  exampleSettings.recognitionPatternCount = 2000;
  NameEveryFile("/dev/full");
  for (const GeneratorCase& c : kGenerators) EXPECT_EQ(c.generate(), 1) << c.name;
  // Checked once after every generator has failed on the same path.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "a device written to is never removed";
}

// A generator stopped on its way leaves no file of the name, neither the
// part it wrote nor the file it truncated; one that ran through, the whole.
TEST(GeneratorFailures, AStoppedGeneratorLeavesNoFile) {
  ExampleDirectory directory;
  exampleSettings.trainingVectorCount = exampleSettings.retrainingVectorCount = 2000;
  exampleSettings.recognitionPatternCount = 2000;
  NameEveryFile("set");
  // Counts the cases that ended by throwing progress::WorkStopped.
  int stopped = 0;
  for (const GeneratorCase& c : kGenerators) {
    // The old contents are written again before each generator runs. That lets the checks tell a
    // replaced file from an untouched one, and a removed file from either.
    std::ofstream("set") << "an older file";
    // Scoped to one pass of the loop, so each generator runs under a watcher of its own.
    const StoppingWatcher watcher(1);
    // Both outcomes are handled so that the test reports which case took which path. A generator
    // that runs through must have replaced the old contents; one that throws must leave no file at
    // all.
    try {
      EXPECT_EQ(c.generate(), 0) << c.name;
      EXPECT_NE(Contents("set"), "an older file") << c.name;
    } catch (const progress::WorkStopped&) {
      EXPECT_FALSE(std::filesystem::exists("set")) << c.name;
      ++stopped;
    }
  }
  // Every case must take the catch branch. The checks in the try branch only serve to name a
  // generator that ran to the end.
  EXPECT_EQ(stopped, static_cast<int>(std::size(kGenerators)))
      << "every generator reaches a boundary at its first vector";
}

TEST(GeneratorFailures, AFileThatCannotBeOpenedIsLeftAsItIs) {
  ExampleDirectory directory;
  // A folder of the name cannot be opened for writing, not even by root.
  std::filesystem::create_directory("taken");
  std::ofstream("taken/kept") << "old";
  NameEveryFile("taken");
  // Each generator must return 1, and the file inside the folder must keep its contents.
  for (const GeneratorCase& c : kGenerators) EXPECT_EQ(c.generate(), 1) << c.name;
  EXPECT_EQ(Contents("taken/kept"), "old");

  if (geteuid() == 0) return;  // root writes read-only files all the same
  std::ofstream("locked") << "old";
  // Only the owner may read the file and nobody may write it, so a non-root user's open for
  // writing fails.
  std::filesystem::permissions("locked", std::filesystem::perms::owner_read);
  NameEveryFile("locked");
  for (const GeneratorCase& c : kGenerators) EXPECT_EQ(c.generate(), 1) << c.name;
  // The contents still read "old", so no generator truncated or replaced the file.
  EXPECT_EQ(Contents("locked"), "old");
}

struct SizeCase {
  std::int32_t counterBits;
  bool supported;
};

TEST(GeneratorLimits, TheCounterRefusesFewerThanFiveBitsAndVectorsBeyondTheBuffer) {
  // Pairs sit on either side of each limit: 4 is refused and 5 accepted, 99960 accepted and 99961
  // refused. A negative count and INT32_MAX are refused as well.
  const SizeCase cases[] = {{4, false},         {5, true},     {-3, false}, {99960, true},
                            {99961, false},     {INT32_MAX, false}};
  for (const SizeCase& c : cases) {
    ExampleDirectory directory;
    exampleSettings.counterBits = c.counterBits;
    exampleSettings.trainingVectorCount = 3;
    EXPECT_EQ(CounterSizeSupported(), c.supported) << c.counterBits;
    // The generator applies the same check: 0 when the size is supported, 1 otherwise.
    EXPECT_EQ(GenerateCounterTrn(), c.supported ? 0 : 1) << c.counterBits;
    // A refused size creates no file at all.
    EXPECT_EQ(std::filesystem::exists("example1.trn"), c.supported) << c.counterBits;
    // An accepted size stores 40, while a refused one leaves lineWidth at -1.
    EXPECT_EQ(engineSettings.lineWidth, c.supported ? 40 : -1) << "nothing stored when refused";
  }
}

struct ShifterSizeCase {
  int groups;
  std::uint32_t bits;
  bool supported;
};

TEST(GeneratorLimits, TheShifterRefusesVectorsBeyondTheBufferComputedWithoutWrapping) {
  // Each group count is tried at its largest accepted bit count and at one more.
  const ShifterSizeCase cases[] = {
      {1, 49998, true},  {1, 49999, false}, {2, 33331, true},  {2, 33332, false},
      {3, 24997, true},  {3, 24998, false}, {4, 19997, true},  {4, 19998, false},
      {1, 4294967295u, false},             {4, 2147483648u, false},  // wrap to small numbers in 32 bits
  };
  for (const ShifterSizeCase& c : cases) {
    ExampleDirectory directory;
    exampleSettings.shifterBits = c.bits;
    // The neuron count is kept consistent with the bit count, so only the size check decides each
    // case.
    exampleSettings.shifterNeuronCount = ShifterNeuronCountFor(c.bits);
    exampleSettings.recognitionPatternCount = 1;
    EXPECT_EQ(ShifterSizeSupported(c.groups), c.supported) << c.groups << " x " << c.bits;
    EXPECT_EQ(GenerateShifterData(c.groups, ShifterFile::RecognitionEnumerative), c.supported ? 0 : 1);
    EXPECT_EQ(std::filesystem::exists("example1.rec"), c.supported) << c.groups << " x " << c.bits;
    // For example, 2 groups give 6 and 4 groups give 12. One group, or any refused size, leaves
    // -1.
    EXPECT_EQ(engineSettings.line2Start, c.supported && c.groups > 1 ? 3 * c.groups : -1);
  }
}

TEST(GeneratorLimits, ShortVectorsKeepTheOpenBitsInsideAndZeroCountsWriteTheHeaderOnly) {
  ExampleDirectory directory;
  exampleSettings.shifterBits = 1;
  exampleSettings.shifterNeuronCount = 5;
  exampleSettings.recognitionPatternCount = 2;
  exampleSettings.trainingVectorCount = 0;
  ASSERT_EQ(GenerateShifterData(2, ShifterFile::RecognitionEnumerative), 0);
  // 6 class neurons, 1 input bit, 2 output bits: 9 neurons, the last 3 open.
  const std::string bytes = Contents("example1.rec");
  // The three open bits each come out as an x on a line of their own. They stay inside the vector
  // even though shifterNeuronCount is 5.
  EXPECT_NE(bytes.find("\r\n\tx\r\n\tx\r\n\tx\r\n"), std::string::npos) << bytes;
  // With a training count of 0, only the header and the neuron count are written.
  ASSERT_EQ(GenerateShifterData(1, ShifterFile::Training), 0);
  EXPECT_EQ(Contents("example1.trn"), OnDisk(" * \n shifter, Training Data File \n *\n 5\n\n"));
  // A negative count is handled like zero: the file ends with the count line and a blank line. The
  // last 10 bytes are "\r\n 160\r\n\r\n", which is 2 + 4 + 2 + 2 bytes.
  exampleSettings.trainingVectorCount = -4;
  ASSERT_EQ(GenerateCounterTrn(), 0);
  EXPECT_EQ(Contents("example1.trn").substr(Contents("example1.trn").size() - 10), "\r\n 160\r\n\r\n");
}

TEST(GeneratorLimits, OneGroupBlocksBreakAfterEveryThousandBits) {
  ExampleDirectory directory;
  exampleSettings.shifterBits = 1000;
  // 2003 neurons are the 3 class bits plus 1000 input bits plus 1000 output bits.
  exampleSettings.shifterNeuronCount = 2003;
  exampleSettings.retrainingVectorCount = 1;
  ASSERT_EQ(GenerateShifterData(1, ShifterFile::Retraining), 0);
  const std::string bytes = Contents("example1.rtn");
  // The vector begins just past the 8 bytes of "2003\r\n\r\n".
  const std::size_t row = bytes.find("2003\r\n\r\n") + 8;
  // A tab follows the 3-bit class field.
  EXPECT_EQ(bytes[row + 3], '\t');
  // The input runs from row + 4 for 1000 bytes and is followed by one "\r\n\t". A break for
  // reaching a thousand bits would have added a second break here.
  EXPECT_EQ(bytes.substr(row + 4 + 1000, 3), "\r\n\t") << "the input's own break, no second one";
  // The output's 1000 bytes end the vector with "\r\n\t\r\n", which runs to the end of the file.
  EXPECT_EQ(bytes.substr(row + 4 + 1000 + 3 + 1000), "\r\n\t\r\n");
}

}  // namespace

namespace {

struct BreakTimingCase {
  const char* name;
  int groups;
  ShifterFile kind;
  // The line2Start that settings must hold after the generator failed to open its file. -1 means
  // nothing was stored before the open.
  std::int32_t line2StartAfterAFailedOpen;
};

// In these cases, single-group files and two-group training store nothing before the open.
// Two-group retraining, three-group one-class and four-group enumerative files store 3 x groups
// before they open.
TEST(GeneratorBreaks, SomeGeneratorsStoreTheirBreaksBeforeOpeningAndOthersOnlyOnceTheFileOpened) {
  const BreakTimingCase cases[] = {
      {"one group training", 1, ShifterFile::Training, -1},
      {"one group retraining", 1, ShifterFile::Retraining, -1},
      {"two groups training", 2, ShifterFile::Training, -1},
      {"two groups retraining", 2, ShifterFile::Retraining, 6},
      {"three groups one class", 3, ShifterFile::RecognitionOneClass, 9},
      {"four groups enumerative", 4, ShifterFile::RecognitionEnumerative, 12},
  };
  for (const BreakTimingCase& c : cases) {
    ExampleDirectory directory;
    std::filesystem::create_directory("taken");
    NameEveryFile("taken");
    EXPECT_EQ(GenerateShifterData(c.groups, c.kind), 1) << c.name;
    EXPECT_EQ(engineSettings.line2Start, c.line2StartAfterAFailedOpen) << c.name;
  }
  ExampleDirectory directory;
  std::filesystem::create_directory("taken");
  NameEveryFile("taken");
  EXPECT_EQ(GenerateCounterRec(), 1);
  // The counter stores 40 even though its open failed.
  EXPECT_EQ(engineSettings.line2Start, 40) << "the counter stores before opening";
  EXPECT_EQ(engineSettings.lineWidth, 40);

  // Written files: one group training stores two positions only; four
  // groups keep the period in training and set it otherwise.
  engineSettings = EngineSettings{};
  NameEveryFile("written");
  ASSERT_EQ(GenerateShifterData(1, ShifterFile::Training), 0);
  // 18 is 3 class bits plus 15 input bits.
  EXPECT_EQ(engineSettings.line3Start, 18);
  EXPECT_EQ(engineSettings.line4Start, -1);
  ASSERT_EQ(GenerateShifterData(4, ShifterFile::Training), 0);
  // 57 is the 12-bit class field of four groups plus three lines of 15 bits.
  EXPECT_EQ(engineSettings.line5Start, 3 * 15 + 12);
  // Four-group training leaves lineWidth at -1, the value it had after the reset, while four-group
  // retraining sets it to 15.
  EXPECT_EQ(engineSettings.lineWidth, -1);
  ASSERT_EQ(GenerateShifterData(4, ShifterFile::Retraining), 0);
  EXPECT_EQ(engineSettings.lineWidth, 15);
}

}  // namespace
