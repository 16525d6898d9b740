// Recognition keeps the index of the store from one run to the next; after
// every way the store can change, a run writes what a fresh program writes
// after the same changes, whose first run builds its index from nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/files/data_file_tests.h"
#include "engine/files/output_file.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/training/training.h"
#include "fresh_process.h"
#include "recognition_test_files.h"
#include "store_growth_stop.h"
#include "training_data.h"

namespace {

constexpr int kNeurons = 300;
// The recognition file holds 600 characters: two vectors of 300 neurons or
// three of 200, each with one section of x's either way.
constexpr int kOtherNeurons = 200;

struct DriverRun {
  const char* name;
  int (*driver)(int);
  int argument;
};

const DriverRun kRuns[] = {
    {"user-defined output", kv_RecognizeUserAll, 0},
    {"one neuron, listed", kv_Recognize1N1CAll, 0},
    {"pairs, best", kv_Recognize2N1CBest, 0},
    {"general, binary numbers", kv_RecognizeGeneralBest, 1},
};

class KeptIndex : public EngineFilesTest {
 protected:
  // Each run's result and output file.
  std::string recognizeAll() const {
    std::string text;
    for (const DriverRun& run : kRuns) {
      std::remove(engineSettings.outputFileName.c_str());
      if (run.driver != kv_RecognizeUserAll) kv_OpenOutputFile();
      text += std::string(run.name) + ": " + std::to_string(run.driver(run.argument)) + "\n";
      kv_CloseOutputFile();
      text += output();
    }
    return text;
  }
};

TEST_F(KeptIndex, ARunAfterEveryChangeOfTheStoreWritesWhatAFreshProgramWrites) {
  // The children below start from a program that has not recognised yet.
  if (testing_support::RerunInAFreshProcess()) return;
  const std::string count = std::to_string(kNeurons);
  const auto vectors = [&](int n, unsigned seed) { return testing_support::randomVectors(n, kNeurons, 8, seed); };
  // The first training file ends with two vectors whose ones all lie at 200
  // and beyond, past the lower neuron count.
  std::string firstVectors = vectors(300, 1);
  for (const std::size_t v : {0, 1}) {
    firstVectors += std::string(kOtherNeurons, '0') +
                    firstVectors.substr(v * (kNeurons + 1) + kOtherNeurons, kNeurons - kOtherNeurons) + "\n";
  }
  const std::string secondVectors = vectors(200, 2);
  const std::string retrainingVectors = vectors(150, 3);
  const std::string first = path("first.trn");
  const std::string second = path("second.trn");
  const std::string other = path("other.trn");
  const std::string retraining = path("retraining.rtn");
  const std::string failing = path("failing.rtn");
  const std::string shorter = path("shorter.rtn");
  writeFile(first, testing_support::trainingFileText(count, firstVectors));
  writeFile(second, testing_support::trainingFileText(count, secondVectors));
  writeFile(other, testing_support::trainingFileText(std::to_string(kOtherNeurons), "0120"));
  writeFile(retraining, testing_support::trainingFileText(count, retrainingVectors));
  writeFile(failing, testing_support::trainingFileText(count, vectors(150, 4) + "2"));
  writeFile(shorter, testing_support::trainingFileText(std::to_string(kOtherNeurons),
                                                       firstVectors.substr(0, kOtherNeurons) + "\n" +
                                                           testing_support::randomVectors(50, kOtherNeurons, 8, 5)));

  // Two vectors, each the union of stored vectors of the training files, so
  // that those fit it; the output patterns are their parts under the sections.
  const auto vectorOf = [](const std::string& data, int i) {
    return data.substr(static_cast<std::size_t>(i) * (kNeurons + 1), kNeurons);
  };
  const auto unionOf = [&](std::initializer_list<std::string> parts) {
    std::string ones(kNeurons, '0');
    for (const std::string& part : parts) {
      for (int p = 0; p < kNeurons; ++p) {
        if (part[static_cast<std::size_t>(p)] == '1') ones[static_cast<std::size_t>(p)] = '1';
      }
    }
    return ones;
  };
  const std::string stored[] = {vectorOf(firstVectors, 0),  vectorOf(firstVectors, 1),
                                vectorOf(firstVectors, 2),  vectorOf(retrainingVectors, 0),
                                vectorOf(secondVectors, 0), vectorOf(secondVectors, 1),
                                vectorOf(secondVectors, 2), vectorOf(retrainingVectors, 1)};
  std::string one = unionOf({stored[0], stored[3]});
  std::string two = unionOf({stored[4], stored[1]});
  std::string outputPatterns;
  for (const std::string& vector : stored)
    outputPatterns += vector.substr(150, 10) + " " + vector.substr(100, 10) + " ";
  one.replace(150, 10, 10, 'x');
  two.replace(100, 10, 10, 'x');
  writeRecognition(one + two + "\n");
  writeFile(engineSettings.distributionFileName, "*\noutputs\n*\n10 16\n" + outputPatterns);

  const auto train = [&](const std::string& file, int symmetryType) {
    engineSettings.trainingFileName = file;
    kv_train(symmetryType);
  };
  const auto retrain = [&](const std::string& file) {
    engineSettings.retrainingFileName = file;
    kv_retrain(0);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool changesTheNetwork = true;  // the store or the neuron count; else all stays as it was
  };
  const Step steps[] = {
      {"a training", [&] { train(first, 0); }},
      {"a retraining", [&] { retrain(retraining); }},
      {"a retraining that fails its test", [&] { retrain(failing); }, false},
      {"a retraining stopped on the way",
       [&] {
         const StopOnceTheStoreGrows watcher;
         EXPECT_THROW(retrain(retraining), progress::WorkStopped);
       },
       false},
      {"a training file test that lowers the neuron count",
       [&] {
         engineSettings.trainingFileName = other;
         kv_TestTrainingFile();
       }},
      {"a retraining of that count", [&] { retrain(shorter); }},
      {"a training file test that raises it again",
       [&] {
         engineSettings.trainingFileName = first;
         kv_TestTrainingFile();
       }},
      {"a clearing", [] { kv_ClearNetwork(); }},
      {"a training with symmetry variants",
       [&] {
         engineSettings.symmetryStart = 20;
         engineSettings.symmetryEnd = 59;
         engineSettings.xDimension = 40;
         train(second, 1);
       }},
      {"a retraining after them", [&] { retrain(retraining); }},
  };

  std::vector<std::string> fresh;
  for (std::size_t k = 0; k < std::size(steps); ++k) {
    const testing_support::ChildOutcome outcome = testing_support::RunInAChild([&] {
      for (std::size_t i = 0; i <= k; ++i) steps[i].change();
      return recognizeAll();
    });
    ASSERT_EQ(outcome.failure, "") << steps[k].what;
    fresh.push_back(outcome.text);
  }
  for (std::size_t k = 0; k < std::size(steps); ++k) {
    steps[k].change();
    EXPECT_EQ(recognizeAll(), fresh[k]) << "after " << steps[k].what;
  }
  for (std::size_t k = 1; k < std::size(steps); ++k) {
    EXPECT_EQ(fresh[k] != fresh[k - 1], steps[k].changesTheNetwork) << "what is written after " << steps[k].what;
  }
}

}  // namespace
