// The 3- and 4-neuron recognitions, best and all, under the program's watch (watch_gaps.h), on the
// program's largest stroke set: its files written and set up as its command does (4095 classes, 19 x 19
// images), trained with the set's translation symmetry. The recognition file holds the first vector of
// the set's own recognition file, its class field of 4104 x's cut to the first K (the rest '0'), so that a
// run stays within seconds: the best modes score every candidate of the section (C(K, 3) or C(K, 4)
// and the smaller sets), the list-all modes write a line for each with an energy (hundreds of megabytes
// of output). The output file is open before the run and closed after it, as the Run menu leaves it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/bench_directory.h"
#include "bench/support/trained_stroke_set.h"
#include "engine/files/output_file.h"
#include "engine/files/text_writer.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/settings.h"
#include "examples/stroke_sets.h"
#include "watch_gaps.h"

namespace {

// The trained store of the set, for the whole run of the bench.
struct StrokeSet {
  BenchDirectory directory{"qv-recognition-gaps-"};
  TrainedStrokeSet set{ExampleSet::Strokes4095, GenerateStroke4095Rec, GenerateStroke4095Trn};
};

const StrokeSet& Set() {
  static const StrokeSet set;
  return set;
}

// The recognition file of the one vector, x's over the first `length` positions of its class field.
void WriteCutVector(int length) {
  TextWriter file(engineSettings.recognitionFileName);
  file << "*\n recognition vector cut to " << length << " x's \n*\n" << Set().set.cutTo(length) << "\n";
}

void Recognition(benchmark::State& state, int (*driver)(int), int length) {
  Set();
  WriteCutVector(length);
  kv_OpenOutputFile();
  WatchOnce(state, [driver] { driver(0); });
  kv_CloseOutputFile();
}

const struct {
  const char* name;
  int (*driver)(int);
  int length;
} kCases[] = {
    {"Triples/Best/K2048", kv_Recognize3N1CBest, 2048},
    {"Fours/Best/K512", kv_Recognize4N1CBest, 512},
    {"Triples/All/K100", kv_Recognize3N1CAll, 100},
    {"Fours/All/K48", kv_Recognize4N1CAll, 48},
};

const bool registered = [] {
  for (const auto& c : kCases) {
    benchmark::RegisterBenchmark((std::string("Recognition/") + c.name).c_str(), Recognition, c.driver, c.length)
        ->Apply(WatchedCase);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
