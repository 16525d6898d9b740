// Every generator reaches a boundary of the work for each vector it writes, so that a window over the
// longest of them lives and can stop it however many vectors it writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/settings.h"
#include "boundary_count.h"
#include "example_files.h"
#include "examples/airplane_sets.h"
#include "examples/character_sets.h"
#include "examples/dynamic_system.h"
#include "examples/markov_chain.h"
#include "examples/segment_counter.h"
#include "examples/shifter.h"
#include "examples/stroke_sets.h"
#include "examples/xor_sets.h"
#include "image_set_files.h"

namespace {

using testing_support::vectorsOf;

// The boundaries the generator reached while it wrote its file.
std::int64_t BoundariesOfGenerating(int (*generate)()) {
  // The EXPECT inside the lambda marks the test failed when generation fails. The boundary count
  // is still returned, so the caller can compare it with what was written.
  return testing_support::BoundariesOf([generate] { EXPECT_EQ(generate(), 0); });
}

// Fixes both arguments at compile time, which turns the two-argument call into an int() function
// that fits the tables' function-pointer slots.
template <int Groups, ShifterFile Kind>
int Shifter() {
  return GenerateShifterData(Groups, Kind);
}

// A data file of vectors of `neurons`, counted in what it holds.
struct DataFileCase {
  const char* name;
  int (*generate)();
  // Selects which settings field names the file to read back after the generator has run.
  std::string EngineSettings::*file;
  // The vector length passed to vectorsOf for splitting the file's contents into vectors.
  std::size_t neurons;
  // Passed on to vectorsOf. It is true for each training and retraining file in the table and
  // false for each recognition file.
  bool hasCount;
  bool mayHoldNone;  // its vectors are drawn, and none may be
};

// Pointers to members keep each table row short and let one loop read whichever name its generator
// writes.
constexpr auto kTrn = &EngineSettings::trainingFileName;
constexpr auto kRtn = &EngineSettings::retrainingFileName;
constexpr auto kRec = &EngineSettings::recognitionFileName;

// One row per data file. mayHoldNone is set only for the 1023 and 127 stroke recognition files and
// the retrieval training and retraining files, so only these rows skip the check for at least one
// vector.
const DataFileCase kDataFiles[] = {
    {"counter training", GenerateCounterTrn, kTrn, 160, true, false},
    {"counter retraining", GenerateCounterRtn, kRtn, 160, true, false},
    {"counter recognition", GenerateCounterRec, kRec, 160, false, false},
    {"shifter 1 training", Shifter<1, ShifterFile::Training>, kTrn, 33, true, false},
    {"shifter 2 retraining", Shifter<2, ShifterFile::Retraining>, kRtn, 51, true, false},
    {"shifter 3 one class", Shifter<3, ShifterFile::RecognitionOneClass>, kRec, 69, false, false},
    {"shifter 4 enumerative", Shifter<4, ShifterFile::RecognitionEnumerative>, kRec, 87, false, false},
    {"XOR2 training", GenerateXor2Trn, kTrn, 6, true, false},
    {"XOR2 retraining", GenerateXor2Rtn, kRtn, 6, true, false},
    {"XOR2 recognition", GenerateXor2Rec, kRec, 6, false, false},
    {"XOR3 training", GenerateXor3Trn, kTrn, 8, true, false},
    {"XOR3 retraining", GenerateXor3Rtn, kRtn, 8, true, false},
    {"XOR3 recognition", GenerateXor3Rec, kRec, 8, false, false},
    {"dynamic system training", GenerateDynamicSystemTrn, kTrn, 210, true, false},
    {"dynamic system recognition", GenerateDynamicSystemRec, kRec, 210, false, false},
    {"Markov chain training", GenerateMarkovChainTrn, kTrn, 175, true, false},
    {"Markov chain recognition", GenerateMarkovChainRec, kRec, 175, false, false},
    {"5 x 7 training", GenerateCharacter5x7Trn, kTrn, 46, true, false},
    {"5 x 7 retraining", GenerateCharacter5x7Rtn, kRtn, 46, true, false},
    {"5 x 7 recognition", GenerateCharacter5x7Rec, kRec, 46, false, false},
    {"8 x 8 training", GenerateCharacter8x8Trn, kTrn, 74, true, false},
    {"8 x 8 retraining", GenerateCharacter8x8Rtn, kRtn, 74, true, false},
    {"8 x 8 recognition", GenerateCharacter8x8Rec, kRec, 74, false, false},
    {"1023 classes training", GenerateStroke1023Trn, kTrn, 1387, true, false},
    {"1023 classes retraining", GenerateStroke1023Rtn, kRtn, 1387, true, false},
    {"1023 classes recognition", GenerateStroke1023Rec, kRec, 1387, false, true},
    {"4095 classes training", GenerateStroke4095Trn, kTrn, 4465, true, false},
    {"4095 classes retraining", GenerateStroke4095Rtn, kRtn, 4465, true, false},
    {"4095 classes recognition", GenerateStroke4095Rec, kRec, 4465, false, false},
    {"127 classes training", GenerateStroke127Trn, kTrn, 1152, true, false},
    {"127 classes retraining", GenerateStroke127Rtn, kRtn, 1152, true, false},
    {"127 classes recognition", GenerateStroke127Rec, kRec, 1152, false, true},
    {"retrieval training", GenerateRetrievalTrn, kTrn, 1024, true, true},
    {"retrieval retraining", GenerateRetrievalRtn, kRtn, 1024, true, true},
    {"retrieval recognition", GenerateRetrievalRec, kRec, 1024, false, false},
    {"airplane training", GenerateAirplaneTrn, kTrn, 1640, true, false},
    {"airplane retraining", GenerateAirplaneRtn, kRtn, 1640, true, false},
    {"airplane scaling recognition", GenerateAirplaneScalingRec, kRec, 1640, false, false},
    {"airplane rotation recognition", GenerateAirplaneRotationRec, kRec, 1640, false, false},
    {"airplane rotation and scaling training", GenerateAirplaneRotScalingTrn, kTrn, 1640, true, false},
    {"airplane rotation and scaling recognition", GenerateAirplaneRotScalingRec, kRec, 1640, false, false},
};

TEST(GeneratorBoundaries, EveryDataFileGeneratorReachesABoundaryForEachVectorItWrites) {
  for (const DataFileCase& c : kDataFiles) {
    // A new directory object for each case, destroyed at the end of its pass, so the cases do not
    // share one.
    const ExampleDirectory directory;
    // Generation runs first; the file it left is only read afterwards.
    const std::int64_t boundaries = BoundariesOfGenerating(c.generate);
    // The file is found through the row's member pointer. For "counter training",
    // engineSettings.*kTrn is trainingFileName, and its contents are counted as vectors of 160
    // neurons.
    const std::size_t vectors = vectorsOf(Contents(engineSettings.*c.file), c.hasCount, c.neurons).size();
    // Without this check, a generator that wrote no vectors would pass the comparison below with
    // any boundary count, including zero.
    if (!c.mayHoldNone) {
      EXPECT_GT(vectors, 0u) << c.name;
    }
    // Greater-or-equal rather than equal, so a generator may reach extra boundaries, but never
    // fewer than one per vector. A file of 12 vectors needs at least 12.
    EXPECT_GE(boundaries, static_cast<std::int64_t>(vectors)) << c.name;
  }
}

// Distribution files are not split into vectors here. Each is compared with a fixed pattern count
// instead.
TEST(GeneratorBoundaries, EveryDistributionGeneratorReachesABoundaryForEachPatternItWrites) {
  const struct {
    const char* name;
    int (*generate)();
    std::int64_t patterns;
  } cases[] = {
      {"shifter 2", Shifter<2, ShifterFile::Distribution>, 9},
      {"shifter 3", Shifter<3, ShifterFile::Distribution>, 27},
      {"shifter 4", Shifter<4, ShifterFile::Distribution>, 81},
      {"dynamic system", GenerateDynamicSystemUsd, 343},
      {"Markov chain", GenerateMarkovChainUsd, 3675},
  };
  for (const auto& c : cases) {
    const ExampleDirectory directory;
    // The count is compared only with the row's fixed number, so the distribution file's contents
    // are not read.
    EXPECT_GE(BoundariesOfGenerating(c.generate), c.patterns) << c.name;
  }
}

}  // namespace
