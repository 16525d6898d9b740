#pragma once

#include <cstdint>
#include <optional>

// The set-ups of the example sets: the line-breaker and symmetry settings
// each set needs, stored into the engine's settings.

enum class ExampleSet {
  SegmentCounter,
  Shifter1,
  Shifter2,
  Shifter3,
  Shifter4,
  Characters5x7,
  Characters8x8,
  Strokes1023,
  Strokes4095,
  Strokes127,
  ImageRetrieval,
  AirplanesScaling,
  AirplanesRotation,
  AirplanesRotationScaling,
  Images50,
  Images100,
};

// One row of settings; a symmetry type left empty is not changed.
struct SetUpRow {
  std::int32_t line2Start, line3Start, line4Start, line5Start, lineWidth;
  std::optional<std::int32_t> symmetryType;
  std::int32_t symmetryStart, symmetryEnd, xDimension, yDimension;
};

// The row of a set from the current shifterBits, counterBits and
// counterClassBits.
SetUpRow SetUpRowOf(ExampleSet set);

// Stores the row into the engine's settings.
void StoreSetUp(const SetUpRow& row);

// The set-up of a set: stores its row; the shifter set-ups then draw
// 100,001 numbers from the shared random sequence and discard them.
// Returns 0.
int InitializeExample(ExampleSet set);

// The shifter set of 1 to 4 groups.
ExampleSet ShifterSet(int groups);
