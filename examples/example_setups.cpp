#include "examples/example_setups.h"

#include "engine/settings.h"
#include "engine/store/random_generator.h"
#include "examples/settings.h"

namespace {

// The draws each shifter set-up discards.
constexpr int kShifterDiscardedDraws = 100001;

// A square image of side n after a class field of `classes` neurons, 2-D
// translation of kind 13 over the image, broken after each image row.
SetUpRow SquareImages(std::int32_t n, std::int32_t classes, std::int32_t symmetryType = 13) {
  return {n, 2 * n, 3 * n, 4 * n, n, symmetryType, classes, classes + n * n - 1, n, n};
}

// k class groups of three neurons, the input and k output blocks of N bits:
// the echo breaks before each block (at most four), translation over the
// input and outputs. The settings are whole numbers; the sums wrap as the
// unsigned N does.
SetUpRow ShifterRow(std::uint32_t groups) {
  const std::uint32_t n = exampleSettings.shifterBits;
  const std::uint32_t classes = 3 * groups;
  std::int32_t starts[4] = {-1, -1, -1, -1};
  for (std::uint32_t block = 0; block <= groups && block < 4; ++block) {
    starts[block] = static_cast<std::int32_t>(classes + block * n);
  }
  const auto last = static_cast<std::int32_t>(classes + (groups + 1) * n - 1);
  return {starts[0],
          starts[1],
          starts[2],
          starts[3],
          groups == 4 ? static_cast<std::int32_t>(n) : -1,
          1,
          static_cast<std::int32_t>(classes),
          last,
          static_cast<std::int32_t>((groups + 1) * n),
          -1};
}

SetUpRow CounterRow() {
  const std::int32_t c = exampleSettings.counterClassBits;
  const std::int32_t bits = exampleSettings.counterBits;
  return {c, 2 * c, 3 * c, 4 * c, c, 3, 40, bits + 39, bits, -1};
}

bool IsShifter(ExampleSet set) {
  return set == ExampleSet::Shifter1 || set == ExampleSet::Shifter2 || set == ExampleSet::Shifter3 ||
         set == ExampleSet::Shifter4;
}

}  // namespace

SetUpRow SetUpRowOf(ExampleSet set) {
  switch (set) {
    case ExampleSet::SegmentCounter: return CounterRow();
    case ExampleSet::Shifter1: return ShifterRow(1);
    case ExampleSet::Shifter2: return ShifterRow(2);
    case ExampleSet::Shifter3: return ShifterRow(3);
    case ExampleSet::Shifter4: return ShifterRow(4);
    case ExampleSet::Characters5x7: return {11, 16, 21, 26, 5, 13, 11, 45, 5, 7};
    case ExampleSet::Characters8x8: return SquareImages(8, 0);
    case ExampleSet::Strokes1023: return {19, 38, 57, 76, 19, 13, 1026, 1386, 19, 19};
    case ExampleSet::Strokes4095: return {19, 38, 57, 76, 19, 13, 4104, 4464, 19, 19};
    case ExampleSet::Strokes127: return SquareImages(32, 128);
    case ExampleSet::ImageRetrieval: return SquareImages(32, 0);
    case ExampleSet::AirplanesScaling: return SquareImages(40, 40, 23);
    case ExampleSet::AirplanesRotation: return SquareImages(40, 40, 31);
    case ExampleSet::AirplanesRotationScaling: return SquareImages(40, 40, 34);
    case ExampleSet::Images50: return SquareImages(50, 50);
    case ExampleSet::Images100: return SquareImages(100, 100);
  }
  return {};
}

void StoreSetUp(const SetUpRow& row) {
  engineSettings.line2Start = row.line2Start;
  engineSettings.line3Start = row.line3Start;
  engineSettings.line4Start = row.line4Start;
  engineSettings.line5Start = row.line5Start;
  engineSettings.lineWidth = row.lineWidth;
  if (row.symmetryType) engineSettings.symmetryType = *row.symmetryType;
  engineSettings.symmetryStart = row.symmetryStart;
  engineSettings.symmetryEnd = row.symmetryEnd;
  engineSettings.xDimension = row.xDimension;
  engineSettings.yDimension = row.yDimension;
}

int InitializeExample(ExampleSet set) {
  StoreSetUp(SetUpRowOf(set));
  if (IsShifter(set)) {
    for (int i = 0; i < kShifterDiscardedDraws; ++i) engine::randomNext();
  }
  return 0;
}

ExampleSet ShifterSet(int groups) {
  switch (groups) {
    case 2: return ExampleSet::Shifter2;
    case 3: return ExampleSet::Shifter3;
    case 4: return ExampleSet::Shifter4;
    default: return ExampleSet::Shifter1;
  }
}
