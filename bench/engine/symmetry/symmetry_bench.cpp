// Rotation-and-scaling symmetry (type 32) of 50 filled 20 x 20 shapes in a
// 40 x 40 segment: the engine, which builds every variant from the list of
// the image's ones, against a literal version that builds every variant as
// a vector of N characters and scans all of them to count and to store it.
// Both store into the real pattern store, one vector at a time (all 50
// together would hold several gigabytes); the stores are compared vector by
// vector, and the engine's run reports its speed-up over the literal one.
// A third run builds the engine's variants without storing them.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "engine/symmetry/symmetry.h"
#include "engine/symmetry/symmetry_rotation.h"
#include "engine/symmetry/symmetry_segment.h"

namespace {

constexpr int kSide = 40;
constexpr int kClassBits = 10;  // one-hot class neurons after the segment
constexpr int kNeurons = kSide * kSide + kClassBits;
constexpr int kShapes = 50;

// Shape i: a square, disc, triangle, diamond or cross filling a 20 x 20 box
// at a position of its own, and class bit i mod 10.
std::vector<std::string> shapeVectors() {
  std::vector<std::string> vectors;
  for (int i = 0; i < kShapes; ++i) {
    std::string vector(kNeurons, '0');
    const int left = (i * 7) % 21, top = (i * 11) % 21;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const double dx = x - 9.5, dy = y - 9.5;
        bool inside = true;
        switch (i % 5) {
          case 1: inside = dx * dx + dy * dy <= 100; break;
          case 2: inside = x <= y; break;
          case 3: inside = std::abs(dx) + std::abs(dy) <= 10; break;
          case 4: inside = (x >= 6 && x < 14) || (y >= 6 && y < 14); break;
          default: break;
        }
        if (inside) vector[static_cast<std::size_t>(left + x + (top + y) * kSide)] = '1';
      }
    }
    vector[static_cast<std::size_t>(kSide * kSide + i % kClassBits)] = '1';
    vectors.push_back(vector);
  }
  return vectors;
}

void useShapeSegment() {
  engineSettings.neuronCount = kNeurons;
  engineSettings.symmetryStart = 0;
  engineSettings.symmetryEnd = kSide * kSide - 1;
  engineSettings.xDimension = kSide;
  engineSettings.yDimension = kSide;
}

// The rotation-and-scaling kind step by step on vectors of N characters:
// every work vector is cleared, filled and counted whole, and every stored
// variant is found by scanning all N characters.
namespace literal {

using engine::copyOutsideSegment;
using engine::neuronAt;

bool inSegment(int i) { return i >= engineSettings.symmetryStart && i <= engineSettings.symmetryEnd; }

int columnOf(int i) { return (i - engineSettings.symmetryStart) % engineSettings.xDimension; }
int rowOf(int i) { return (i - engineSettings.symmetryStart) / engineSettings.xDimension; }

bool segmentHasOnes(const std::string& v) {
  for (int i = engineSettings.symmetryStart; i <= engineSettings.symmetryEnd; ++i)
    if (v[i] == '1') return true;
  return false;
}

void clearVector(std::string& v) { std::fill(v.begin(), v.end(), '0'); }

// Stores v only when its ones (over all N neurons) are fewer than half the
// segment's cells.
void storeIfSparse(const std::string& v) {
  const auto ones = std::count(v.begin(), v.end(), '1');
  if (ones < std::int64_t{engineSettings.xDimension} * engineSettings.yDimension / 2) {
    engine::appendVectorPattern(v);
  }
}

int floorHalf(int value) { return static_cast<int>(std::floor(value / 2.0)); }

void centre(const std::string& in, std::string& out) {
  const int dx = floorHalf((kSide - 1 - engine::lastColumn(in)) - engine::firstColumn(in));
  const int dy = floorHalf((kSide - 1 - engine::lastRow(in)) - engine::firstRow(in));
  for (int i = 0; i < kNeurons; ++i) {
    if (in[i] != '1') continue;
    out[inSegment(i) ? neuronAt(columnOf(i) + dx, rowOf(i) + dy) : i] = '1';
  }
}

void rotate(const std::string& in, std::string& out, float angle) {
  const double cx = (kSide - 2) / 2.0, cy = (kSide - 2) / 2.0;
  for (int i = 0; i < kNeurons; ++i) {
    if (in[i] != '1') continue;
    if (!inSegment(i)) {
      out[i] = '1';
      continue;
    }
    const float x = static_cast<float>(columnOf(i) - cx);
    const float y = static_cast<float>(cy - rowOf(i));
    const float turnedX = static_cast<float>(std::cos(double{angle}) * x - std::sin(double{angle}) * y);
    const float turnedY = static_cast<float>(std::sin(double{angle}) * x + std::cos(double{angle}) * y);
    const int nx = static_cast<int>(std::trunc(cx + turnedX + 0.5));
    const int ny = static_cast<int>(std::trunc(cy - turnedY - 0.5));
    if (nx >= 0 && nx < kSide && ny >= 0 && ny < kSide) out[neuronAt(nx, ny)] = '1';
  }
}

void crop(const std::string& in, std::string& out, int& w, int& h) {
  const int left = engine::firstColumn(in), top = engine::firstRow(in);
  w = engine::lastColumn(in) - left + 1;
  h = engine::lastRow(in) - top + 1;
  copyOutsideSegment(in, out);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (in[neuronAt(x, y)] == '1') out[neuronAt(x - left, y - top)] = '1';
}

int blockSize(int extent) { return extent <= 10 ? 1 : extent <= 50 ? 2 : extent <= 100 ? 3 : 4; }

void downSample(const std::string& cropped, std::string& out, int& w, int& h) {
  const int bx = blockSize(w), by = blockSize(h);
  if (bx == 1 && by == 1) {
    out = cropped;
    return;
  }
  copyOutsideSegment(cropped, out);
  const int nx = w / bx, ny = h / by;
  const auto pass = [&](int threshold) {
    for (int bxIndex = 0; bxIndex < nx; ++bxIndex) {
      for (int byIndex = 0; byIndex < ny; ++byIndex) {
        int ones = 0;
        for (int i = 0; i < bx; ++i)
          for (int j = 0; j < by; ++j) ones += cropped[neuronAt(bxIndex * bx + i, byIndex * by + j)] == '1';
        out[neuronAt(bxIndex, byIndex)] = ones > threshold ? '1' : '0';
      }
    }
  };
  int threshold = (bx * by) / 2;
  pass(threshold);
  if (!segmentHasOnes(out)) {
    if (threshold >= 2) threshold /= 2;
    pass(threshold);
    if (!segmentHasOnes(out)) pass(1);
  }
  w = nx;
  h = ny;
}

void upScale(const std::string& reduced, std::string& out, int w, int h, int width, int height, int x0,
             int y0) {
  const double fx = static_cast<float>(static_cast<double>(width) / w);
  const double fy = static_cast<float>(static_cast<double>(height) / h);
  copyOutsideSegment(reduced, out);
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      if (reduced[neuronAt(i, j)] != '1') continue;
      for (int k = static_cast<int>(i * fx); k <= static_cast<int>((i + 0.99) * fx); ++k) {
        for (int l = static_cast<int>(j * fy); l <= static_cast<int>((j + 0.99) * fy); ++l) {
          const int n = neuronAt(x0 + k, y0 + l);
          if (inSegment(n)) out[n] = '1';
        }
      }
    }
  }
}

void generateScalings(const std::string& reduced, std::string& out, int w, int h) {
  const int sizeStep = kSide / 20 + 1, offsetStep = kSide / 50 + 1;
  for (int width = w, height = h; width < kSide || height < kSide; width += sizeStep, height += sizeStep) {
    for (int x0 = 0; x0 < kSide - width + 1; x0 += offsetStep) {
      for (int y0 = 0; y0 < kSide - height + 1; y0 += offsetStep) {
        upScale(reduced, out, w, h, width, height, x0, y0);
        storeIfSparse(out);
        clearVector(out);
      }
    }
  }
}

void rotationScaling(std::string input) {
  storeIfSparse(input);
  if (!segmentHasOnes(input)) return;
  std::string centred(kNeurons, '0'), rotated(kNeurons, '0'), cropped(kNeurons, '0');
  centre(input, centred);
  input = centred;
  for (int k = 0; k < 36; ++k) {
    rotate(input, rotated, static_cast<float>(k * 0.1745333));
    storeIfSparse(rotated);
    if (!segmentHasOnes(rotated)) {
      clearVector(rotated);
      continue;
    }
    int w = -1, h = -1;
    crop(rotated, cropped, w, h);
    clearVector(rotated);
    downSample(cropped, rotated, w, h);
    storeIfSparse(rotated);
    clearVector(cropped);
    generateScalings(rotated, cropped, w, h);
    clearVector(rotated);
  }
}

}  // namespace literal

// What the stores held, each vector's on its own: their size in bytes, a
// digest of their patterns, and the seconds spent training them.
struct StoreTally {
  std::int64_t patterns = 0;
  std::int64_t bytes = 0;
  std::int64_t peakAllocatedBytes = 0;
  std::uint64_t digest = 14695981039346656037ull;
  double trainingSeconds = 0;

  void add() {
    patterns += sizeList.Size();
    bytes += 4 * (std::int64_t{sizeList.Size()} + neuronList.Size());
    peakAllocatedBytes = std::max<std::int64_t>(
        peakAllocatedBytes, static_cast<std::int64_t>(engine::storeBytes()));
    const auto mix = [&](std::uint64_t value) { digest = (digest ^ value) * 1099511628211ull; };
    engine::forEachStoredPattern([&](std::span<const std::int32_t> positions) {
      mix(positions.size());
      for (std::int32_t position : positions) mix(static_cast<std::uint64_t>(position));
    });
  }
};

// Trains every shape on a store of its own; only the training is timed.
template <class Train>
StoreTally trainShapes(benchmark::State& state, const std::vector<std::string>& shapes, Train train) {
  StoreTally tally;
  for (const std::string& shape : shapes) {
    engine::clearStore();
    const auto started = std::chrono::steady_clock::now();
    train(shape);
    tally.trainingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.PauseTiming();
    tally.add();
    engine::clearStore();
    state.ResumeTiming();
  }
  return tally;
}

StoreTally literalTally;

void report(benchmark::State& state, const StoreTally& tally) {
  state.counters["variants"] = static_cast<double>(tally.patterns);
  state.counters["store_bytes"] = static_cast<double>(tally.bytes);
  state.counters["peak_store_bytes_per_vector"] = static_cast<double>(tally.peakAllocatedBytes);
}

void BM_RotationScalingLiteralScan(benchmark::State& state) {
  useShapeSegment();
  const auto shapes = shapeVectors();
  for (auto _ : state) literalTally = trainShapes(state, shapes, literal::rotationScaling);
  report(state, literalTally);
}

void BM_RotationScalingFromPositions(benchmark::State& state) {
  useShapeSegment();
  const auto shapes = shapeVectors();
  StoreTally tally;
  for (auto _ : state) {
    tally = trainShapes(state, shapes, [](const std::string& shape) { kv_Symmetry(32, 0, shape); });
  }
  report(state, tally);
  if (literalTally.patterns == 0) return;
  if (tally.digest != literalTally.digest || tally.bytes != literalTally.bytes) {
    state.SkipWithError("the stores differ from the literal version's");
    return;
  }
  state.counters["speedup_vs_literal"] = literalTally.trainingSeconds / tally.trainingSeconds;
}

// The engine's variant building alone, into a sink that only counts: what
// the two runs above spend beyond it goes into the pattern store's appends.
void BM_RotationScalingVariantsOnly(benchmark::State& state) {
  struct CountingSink final : engine::VariantSink {
    std::int64_t patterns = 0, positions = 0;
    void store(std::span<const std::int32_t> stored) override {
      ++patterns;
      positions += static_cast<std::int64_t>(stored.size());
    }
  };
  useShapeSegment();
  const auto shapes = shapeVectors();
  const engine::SegmentGeometry segment{0, kSide, kSide};
  CountingSink sink;
  for (auto _ : state) {
    sink = {};
    for (const std::string& shape : shapes) {
      engine::storeRotationScalings2D(engine::splitAtSegment(shape, segment), segment, sink);
    }
  }
  state.counters["variants"] = static_cast<double>(sink.patterns);
  state.counters["store_bytes"] = 4.0 * static_cast<double>(sink.patterns + sink.positions);
}

BENCHMARK(BM_RotationScalingLiteralScan)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RotationScalingFromPositions)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RotationScalingVariantsOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Each vector's store is released before the next one is trained; keeping
  // the freed memory in the process lets the next store reuse it, so the
  // runs measure the appends rather than the system's first touch of fresh
  // pages (which costs more than all of the engine's work on some machines).
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
