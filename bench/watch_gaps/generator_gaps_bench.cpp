// The largest sample data sets under the program's watch (watch_gaps.h): the segment counter and the
// shifter at 5,000,000 training vectors of their default length and at their longest vectors (100,000
// neurons), the 4095-class stroke set's training and recognition files (20 MB; 4,096 combinations
// drawn), the image retrieval set's recognition file (1,023 vectors) and the Markov chain's training file
// (20,000 states in its comment, 19,995 vectors). Each generator is called as its command calls it; the
// plain reference copies the file it wrote (reads and writes the same bytes).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/support/bench_directory.h"
#include "bench/support/plain_files.h"
#include "engine/settings.h"
#include "examples/markov_chain.h"
#include "examples/segment_counter.h"
#include "examples/settings.h"
#include "examples/shifter.h"
#include "examples/stroke_sets.h"
#include "watch_gaps.h"

namespace {

constexpr std::int32_t kMostVectors = 5'000'000;
constexpr std::int32_t kLongVectors = 2'000;

struct GeneratorCase {
  const char* name;
  int (*generate)();
  std::string EngineSettings::*file;  // the name of the file it writes
  void (*setUp)(ExampleSettings&);
};

int ShifterTraining() { return GenerateShifterData(1, ShifterFile::Training); }
int FourGroupShifterTraining() { return GenerateShifterData(4, ShifterFile::Training); }

void MostVectors(ExampleSettings& s) { s.trainingVectorCount = kMostVectors; }
void Defaults(ExampleSettings&) {}

const GeneratorCase kCases[] = {
    {"Counter/Training/Vectors5000000", GenerateCounterTrn, &EngineSettings::trainingFileName, MostVectors},
    {"Counter/Training/Neurons100000", GenerateCounterTrn, &EngineSettings::trainingFileName,
     [](ExampleSettings& s) {
       s.counterBits = 100'000 - s.counterClassBits;
       s.trainingVectorCount = kLongVectors;
     }},
    {"Shifter1/Training/Vectors5000000", ShifterTraining, &EngineSettings::trainingFileName, MostVectors},
    {"Shifter4/Training/Neurons99997", FourGroupShifterTraining, &EngineSettings::trainingFileName,
     [](ExampleSettings& s) {
       s.shifterBits = (100'000 - 12) / 5;
       s.shifterNeuronCount = ShifterNeuronCountFor(s.shifterBits);
       s.trainingVectorCount = kLongVectors;
     }},
    {"Strokes4095/Training", GenerateStroke4095Trn, &EngineSettings::trainingFileName, Defaults},
    {"Strokes4095/Recognition", GenerateStroke4095Rec, &EngineSettings::recognitionFileName, Defaults},
    {"Retrieval/Recognition", GenerateRetrievalRec, &EngineSettings::recognitionFileName, Defaults},
    {"MarkovChain/Training", GenerateMarkovChainTrn, &EngineSettings::trainingFileName, Defaults},
};

void Generator(benchmark::State& state, const GeneratorCase& c) {
  const BenchDirectory directory("qv-generator-gaps-");
  const ExampleSettings examples = exampleSettings;
  c.setUp(exampleSettings);
  const std::string& name = engineSettings.*c.file;
  WatchOnce(
      state,
      [&c, &state] {
        if (c.generate() != 0) state.SkipWithError("the generator wrote no file");
      },
      [&name] { plain_files::Copy(name, name + ".plain"); });
  exampleSettings = examples;
}

const bool registered = [] {
  for (const GeneratorCase& c : kCases)
    benchmark::RegisterBenchmark((std::string("Generator/") + c.name).c_str(), Generator, c)->Apply(WatchedCase);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
