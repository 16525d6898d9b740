// Every phase of a recognition reaches a boundary of the work at least once
// per unit of its own work, whatever the size of the input, so that no phase
// runs on unwatched: counted against the patterns, pieces, lines, candidates
// and blocks of each, not timed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "boundary_count.h"
#include "engine/files/output_file.h"
#include "engine/recognition/distribution_table.h"
#include "engine/recognition/neuron_set_energies.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/recognition/section_patterns.h"
#include "engine/recognition/weights.h"
#include "engine/store/pattern_store.h"
#include "engine/store/store_index.h"
#include "recognition_test_files.h"

namespace {

using testing_support::BoundariesOf;

class PhaseBoundaries : public EngineFilesTest {
 protected:
  void TearDown() override {
    kv_CloseOutputFile();
    EngineFilesTest::TearDown();
  }

  // A vector of n neurons: '1' everywhere but the section of x's.
  static std::string onesWithSection(int n, int start, int length) {
    std::string vector(static_cast<std::size_t>(n), '1');
    vector.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), static_cast<std::size_t>(length),
                   'x');
    return vector;
  }

  // A stored vector of n neurons: about `percent` % ones outside the section,
  // and the given inside part.
  std::string storedVector(int n, int percent, int start, const std::string& inside) {
    std::string vector(static_cast<std::size_t>(n), '0');
    for (char& c : vector) c = static_cast<int>(random_() % 100) < percent ? '1' : '0';
    vector.replace(static_cast<std::size_t>(start), inside.size(), inside);
    return vector;
  }

  std::string insidePart(int length, int percent) {
    std::string part(static_cast<std::size_t>(length), '0');
    for (char& c : part) c = static_cast<int>(random_() % 100) < percent ? '1' : '0';
    return part;
  }

  std::mt19937 random_{11};
};

// A pattern is a boundary of the walk over a section's patterns, and a long
// one also every further piece of it (at most StoreIndex::kPieceLength
// positions) that is read.
TEST_F(PhaseBoundaries, TheWalkOverTheStoreIsABoundaryPerPatternAndPerPiece) {
  constexpr int kNeurons = 3000;
  std::vector<std::string> vectors;
  for (int i = 0; i < 400; ++i) vectors.push_back(storedVector(kNeurons, i % 4 == 0 ? 80 : 3, 1000, "0100000001"));
  train(kNeurons, vectors);
  std::int64_t pieces = 0;
  engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
    constexpr std::int64_t kPiece = engine::StoreIndex::kPieceLength;
    pieces += std::max<std::int64_t>(1, (static_cast<std::int64_t>(positions.size()) + kPiece - 1) / kPiece);
  });
  const std::string vector = onesWithSection(kNeurons, 1000, 10);
  const engine::StoreIndex& index = engine::currentStoreIndex(kNeurons);
  std::int64_t fitting = 0;
  const std::int64_t boundaries = BoundariesOf([&] {
    engine::forEachFittingPattern(vector, {1000, 10}, engine::onesOutsideSection(vector, {1000, 10}), {}, index,
                                  [&](std::int32_t, std::span<const std::int32_t>) { ++fitting; });
  });
  EXPECT_EQ(fitting, 400) << "every pattern read whole";
  EXPECT_GE(boundaries, pieces);
  EXPECT_GT(pieces, 2 * 400);
}

TEST_F(PhaseBoundaries, TheDistributionTableIsABoundaryPerPatternReadAndPerPatternIndexed) {
  std::string patterns;
  for (int i = 0; i < 5000; ++i) patterns += insidePart(8, 50) + "\n";
  writeFile(engineSettings.distributionFileName, "*\noutputs\n*\n8 5000\n" + patterns);
  engine::DistributionTable table;
  EXPECT_GE(BoundariesOf([&] { table.load(); }), 2 * 5000);
  EXPECT_EQ(table.count(), 5000);
}

// Each stored pattern votes for its own part inside the section, so every
// output pattern is listed; the listing run reaches a boundary per line more
// than the run that only prints the best.
TEST_F(PhaseBoundaries, TheDistributionListingIsABoundaryPerLine) {
  constexpr int kNeurons = 60;
  constexpr int kLines = 600;
  std::vector<std::string> vectors;
  std::string patterns;
  for (int i = 0; i < kLines; ++i) {
    std::string inside = insidePart(20, 50);
    for (int bit = 0; bit < 10; ++bit) inside[static_cast<std::size_t>(bit)] = (i >> bit) & 1 ? '1' : '0';
    vectors.push_back(storedVector(kNeurons, 95, 20, inside));
    patterns += inside + "\n";
  }
  train(kNeurons, vectors);
  writeFile(engineSettings.distributionFileName, "*\noutputs\n*\n20 " + std::to_string(kLines) + "\n" + patterns);
  writeRecognition(onesWithSection(kNeurons, 20, 20) + "\n");
  const auto listing = [] { EXPECT_EQ(kv_RecognizeUserAll(0), 0); };
  const auto best = [] {
    kv_OpenOutputFile();
    EXPECT_EQ(kv_RecognizeUserBest(0), 0);
    kv_CloseOutputFile();
  };
  listing();  // the index of the store is built here and kept for both
  const std::int64_t withListing = BoundariesOf(listing);
  const std::string written = output();
  EXPECT_GE(std::count(written.begin(), written.end(), '\n'), kLines);
  EXPECT_GE(withListing - BoundariesOf(best), kLines);
}

TEST_F(PhaseBoundaries, TheEnergiesOfNeuronSetsAreABoundaryPerPattern) {
  constexpr int kNeurons = 200;
  std::vector<std::string> vectors;
  for (int i = 0; i < 2000; ++i) vectors.push_back(storedVector(kNeurons, 10, 50, insidePart(40, 4)));
  train(kNeurons, vectors);
  const std::string vector = onesWithSection(kNeurons, 50, 40);
  const engine::SectionPatterns patterns(vector, {50, 40}, {.maxInsideOnes = 4, .maxInside = 4},
                                         engine::currentStoreIndex(kNeurons));
  ASSERT_GT(patterns.patterns().size(), 1000u);
  const engine::WeightRow weights(kNeurons);
  EXPECT_GE(BoundariesOf([&] { const engine::NeuronSetEnergies energies(patterns, 40, 4, weights); }),
            static_cast<std::int64_t>(patterns.patterns().size()));
}

// The binary numbers of a section of 12: 4,094 candidates, each looking at
// every group of patterns with one inside set; a boundary per pattern while
// the groups are built, then at least one per 2^14 looks at a group.
TEST_F(PhaseBoundaries, TheBinaryNumbersAreABoundaryPerPatternAndPerBoundedNumberOfLooks) {
  constexpr int kNeurons = 40;
  constexpr int kPatterns = 3000;
  std::vector<std::string> vectors;
  std::vector<std::string> insides;
  for (int i = 0; i < kPatterns; ++i) {
    insides.push_back(insidePart(12, 50));
    vectors.push_back(storedVector(kNeurons, 30, 0, insides.back()));
  }
  train(kNeurons, vectors);
  std::sort(insides.begin(), insides.end());
  const auto groups = static_cast<std::int64_t>(std::unique(insides.begin(), insides.end()) - insides.begin());
  writeRecognition(onesWithSection(kNeurons, 0, 12) + "\n");
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  engine::currentStoreIndex(kNeurons);
  const std::int64_t looks = 4094 * groups;
  EXPECT_GE(BoundariesOf([] { EXPECT_EQ(kv_RecognizeGeneralBest(1), 0); }), 2 * kPatterns + looks / (1 << 14));
}

TEST_F(PhaseBoundaries, TheNeuronSetCandidatesAreABoundaryPerThousandOrSo) {
  constexpr int kNeurons = 100;
  train(kNeurons, {storedVector(kNeurons, 10, 10, insidePart(40, 10))});
  writeRecognition(onesWithSection(kNeurons, 10, 40) + "\n");
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  const std::int64_t candidates = 40LL * 39 * 38 * 37 / 24;
  EXPECT_GE(BoundariesOf([] { EXPECT_EQ(kv_Recognize4N1CBest(0), 0); }), candidates / 2048);
}

// Every run of the search visits each position of the section at least once,
// and each visit but a run's last is a boundary.
TEST_F(PhaseBoundaries, TheLocalMinimumIsABoundaryPerVisitedPosition) {
  constexpr int kNeurons = 100;
  train(kNeurons, {storedVector(kNeurons, 10, 20, insidePart(50, 20))});
  writeRecognition(onesWithSection(kNeurons, 20, 50) + "\n");
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  EXPECT_GE(BoundariesOf([] { EXPECT_EQ(kv_LocalMinimum(20), 0); }), 20 * 49);
}

// The 2,016 pairs of a section of 64 in vectors of 20,000 neurons, each with
// an energy and so a line of 20,000 characters: some 40 MB of results, a
// boundary per block of at most twice 64 KB written, the pairs themselves
// reaching but two.
TEST_F(PhaseBoundaries, TheResultsAreABoundaryPerBlockWritten) {
  constexpr int kNeurons = 20000;
  std::vector<std::string> vectors;
  for (int offset = 0; offset < 64; ++offset) {
    std::string vector(kNeurons, '0');
    vector[static_cast<std::size_t>(100 + offset)] = '1';
    vectors.push_back(vector);
  }
  train(kNeurons, vectors);
  std::string vector(kNeurons, '0');
  vector.replace(100, 64, 64, 'x');
  writeRecognition(vector + "\n");
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  const std::int64_t boundaries = BoundariesOf([] { EXPECT_EQ(kv_Recognize2N1CAll(0), 0); });
  kv_CloseOutputFile();
  const auto written = static_cast<std::int64_t>(std::filesystem::file_size(engineSettings.outputFileName));
  EXPECT_GT(written, 2016LL * kNeurons);
  EXPECT_GE(boundaries, written / (2 * 65536));
}

}  // namespace
