/*
 * Checks the example set-ups. SetUpRowOf must return the expected row of line breaks and symmetry
 * values for every ExampleSet, and InitializeExample must copy that row into engineSettings. Rows
 * and stored settings are flattened into tuples of the same ten fields, so one comparison covers
 * them all. Further tests cover the random draws the shifter set-ups spend and StoreSetUp keeping
 * a symmetry type that the row leaves out.
 */
#include "examples/example_setups.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/settings.h"
#include "engine/store/random_generator.h"
#include "example_files.h"
#include "examples/settings.h"
#include "fresh_process.h"

namespace {

auto Fields(const SetUpRow& r) {
  return std::make_tuple(r.line2Start, r.line3Start, r.line4Start, r.line5Start, r.lineWidth, r.symmetryType,
                         r.symmetryStart, r.symmetryEnd, r.xDimension, r.yDimension);
}

auto StoredSettings() {
  const EngineSettings& e = engineSettings;
  // The symmetry type is wrapped in an optional so it compares against a row's symmetry type,
  // which can be left empty, as the last test does.
  return std::make_tuple(e.line2Start, e.line3Start, e.line4Start, e.line5Start, e.lineWidth,
                         std::optional<std::int32_t>(e.symmetryType), e.symmetryStart, e.symmetryEnd, e.xDimension,
                         e.yDimension);
}

struct SetUpCase {
  const char* name;
  ExampleSet set;
  SetUpRow row;
};

// The set-up table with N = 7 shifter bits and 50 counter bits.
TEST(ExampleSetUps, EachSetStoresItsRowOfTheTable) {
  // With N = 7 the shifter lines start 7 apart; shifter 1 has symmetry from 3 to 16, since 16 = 3
  // + 14 - 1 with x-dimension 14 = 2 x 7, and the segment counter ends at 89 = 40 + 50 - 1.
  const SetUpCase cases[] = {
      {"segment counter", ExampleSet::SegmentCounter, {40, 80, 120, 160, 40, 3, 40, 89, 50, -1}},
      {"shifter 1", ExampleSet::Shifter1, {3, 10, -1, -1, -1, 1, 3, 16, 14, -1}},
      {"shifter 2", ExampleSet::Shifter2, {6, 13, 20, -1, -1, 1, 6, 26, 21, -1}},
      {"shifter 3", ExampleSet::Shifter3, {9, 16, 23, 30, -1, 1, 9, 36, 28, -1}},
      {"shifter 4", ExampleSet::Shifter4, {12, 19, 26, 33, 7, 1, 12, 46, 35, -1}},
      {"5 x 7", ExampleSet::Characters5x7, {11, 16, 21, 26, 5, 13, 11, 45, 5, 7}},
      {"8 x 8", ExampleSet::Characters8x8, {8, 16, 24, 32, 8, 13, 0, 63, 8, 8}},
      {"19 x 19, 1023", ExampleSet::Strokes1023, {19, 38, 57, 76, 19, 13, 1026, 1386, 19, 19}},
      {"19 x 19, 4095", ExampleSet::Strokes4095, {19, 38, 57, 76, 19, 13, 4104, 4464, 19, 19}},
      {"32 x 32, 127", ExampleSet::Strokes127, {32, 64, 96, 128, 32, 13, 128, 1151, 32, 32}},
      {"retrieval", ExampleSet::ImageRetrieval, {32, 64, 96, 128, 32, 13, 0, 1023, 32, 32}},
      {"airplanes scaling", ExampleSet::AirplanesScaling, {40, 80, 120, 160, 40, 23, 40, 1639, 40, 40}},
      {"airplanes rotation", ExampleSet::AirplanesRotation, {40, 80, 120, 160, 40, 31, 40, 1639, 40, 40}},
      {"airplanes both", ExampleSet::AirplanesRotationScaling, {40, 80, 120, 160, 40, 34, 40, 1639, 40, 40}},
      {"50 x 50", ExampleSet::Images50, {50, 100, 150, 200, 50, 13, 50, 2549, 50, 50}},
      {"100 x 100", ExampleSet::Images100, {100, 200, 300, 400, 100, 13, 100, 10099, 100, 100}},
  };
  ExampleDirectory directory;
  exampleSettings.shifterBits = 7;
  exampleSettings.counterBits = 50;
  for (const SetUpCase& c : cases) {
    EXPECT_EQ(Fields(SetUpRowOf(c.set)), Fields(c.row)) << c.name;
    // Reset before each set-up, so a value left by the previous case cannot pass for one this set
    // fails to store.
    engineSettings = EngineSettings{};
    EXPECT_EQ(InitializeExample(c.set), 0);
    EXPECT_EQ(StoredSettings(), Fields(c.row)) << c.name;
  }
}

TEST(ExampleSetUps, TheShifterSetUpsDiscardOneHundredThousandAndOneDraws) {
  if (testing_support::RerunInAFreshProcess()) return;
  ExampleDirectory directory;
  InitializeExample(ExampleSet::Shifter3);
  // Run in a fresh process so the generator starts from its initial state; the expected numbers
  // are fixed draws of that sequence.
  EXPECT_EQ(engine::randomNext(), 12228) << "the 100,002nd draw of a fresh process";
  InitializeExample(ExampleSet::Characters5x7);
  InitializeExample(ExampleSet::SegmentCounter);
  // After two set-ups that draw nothing, the next value is the 100,003rd draw.
  EXPECT_EQ(engine::randomNext(), 22832) << "the other set-ups draw nothing";
}

TEST(ExampleSetUps, ASymmetryTypeLeftOutOfTheRowIsKept) {
  ExampleDirectory directory;
  engineSettings.symmetryType = 31;
  // The other fields, -1 included, are stored as given.
  StoreSetUp({21, 42, 63, 84, 21, std::nullopt, -1, -1, -1, -1});
  EXPECT_EQ(engineSettings.symmetryType, 31);
  EXPECT_EQ(engineSettings.line4Start, 63);
  EXPECT_EQ(engineSettings.symmetryEnd, -1);
}

}  // namespace
