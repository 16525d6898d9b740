// Every generated set passes the engine's file tests, as the user's next step
// would check it.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/files/data_file_tests.h"
#include "engine/settings.h"
#include "image_set_files.h"
#include "examples/airplane_sets.h"
#include "examples/character_sets.h"
#include "examples/stroke_sets.h"

namespace {

using Generator = int (*)();

// One generated set: the generators for its training, retraining and recognition files, and the
// neuron count that engineSettings.neuronCount must hold once the training file has been tested.
// The name also titles the instantiated test.
struct SetCase {
  const char* name;
  Generator training, retraining, recognition;
  unsigned neurons;
};

// Google Test finds this PrintTo through argument-dependent lookup because it sits in the same
// namespace as SetCase. A failing case is then reported by its set name rather than as raw bytes.
void PrintTo(const SetCase& set, std::ostream* out) { *out << set.name; }

// An empty fixture that exists only to carry the SetCase parameter.
class GeneratedFiles : public testing::TestWithParam<SetCase> {};

// In a fresh run, in the order of the set's command: the retrieval set's
// training and retraining files hold vectors only for some draws.
TEST_P(GeneratedFiles, PassTheEngineFileTests) {
  testing_support::ExampleFiles files;
  const SetCase& set = GetParam();
  // The lambda reports each failed check as one line of text and returns an empty string when
  // every check passed.
  testing_support::ExpectFromStartUp([&] {
    // The files are generated in the order retraining, recognition, training. Because of ||, the
    // first generator that returns nonzero stops the rest, and no file test runs on a set that was
    // only partly written.
    if (set.retraining() != 0 || set.recognition() != 0 || set.training() != 0) return std::string("not written\n");
    std::string failures;
    // Failures are collected rather than returned at the first one, so a single run names every
    // file test that fails. For example, a result of 3 from the training test adds the line
    // "training 3".
    if (const int result = kv_TestTrainingFile(); result != 0) failures += "training " + std::to_string(result) + "\n";
    // The count is compared only after the training file has been tested, and before the other two
    // file tests run.
    if (engineSettings.neuronCount != set.neurons) failures += "neuron count\n";
    if (const int result = kv_TestRetrainingFile(); result != 0) failures += "retraining " + std::to_string(result) + "\n";
    if (const int result = kv_TestRecognitionFile(); result != 0) failures += "recognition " + std::to_string(result) + "\n";
    return failures;
  });
}

// Each instance is named by its case name, for example
// EverySet/GeneratedFiles.PassTheEngineFileTests/Retrieval. The three airplane cases reuse the
// same retraining generator.
INSTANTIATE_TEST_SUITE_P(
    EverySet, GeneratedFiles,
    testing::Values(
        SetCase{"Characters5x7", GenerateCharacter5x7Trn, GenerateCharacter5x7Rtn, GenerateCharacter5x7Rec, 46},
        SetCase{"Characters8x8", GenerateCharacter8x8Trn, GenerateCharacter8x8Rtn, GenerateCharacter8x8Rec, 74},
        SetCase{"Strokes1023", GenerateStroke1023Trn, GenerateStroke1023Rtn, GenerateStroke1023Rec, 1387},
        SetCase{"Strokes4095", GenerateStroke4095Trn, GenerateStroke4095Rtn, GenerateStroke4095Rec, 4465},
        SetCase{"Strokes127", GenerateStroke127Trn, GenerateStroke127Rtn, GenerateStroke127Rec, 1152},
        SetCase{"Retrieval", GenerateRetrievalTrn, GenerateRetrievalRtn, GenerateRetrievalRec, 1024},
        SetCase{"AirplaneScaling", GenerateAirplaneTrn, GenerateAirplaneRtn, GenerateAirplaneScalingRec, 1640},
        SetCase{"AirplaneRotation", GenerateAirplaneTrn, GenerateAirplaneRtn, GenerateAirplaneRotationRec, 1640},
        SetCase{"AirplaneRotationScaling", GenerateAirplaneRotScalingTrn, GenerateAirplaneRtn,
                GenerateAirplaneRotScalingRec, 1640}),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

// Every generator reports a file that cannot be created with 1.
TEST(GeneratedFiles, AFileThatCannotBeCreatedGivesOne) {
  testing_support::ExampleFiles files;
  // All three names point inside a folder that does not exist, so the open fails whichever of the
  // three files a generator writes.
  engineSettings.trainingFileName = engineSettings.retrainingFileName = engineSettings.recognitionFileName =
      files.path("missing-folder/set");
  for (Generator generate :
       {GenerateCharacter5x7Trn, GenerateCharacter5x7Rtn, GenerateCharacter5x7Rec, GenerateCharacter8x8Trn,
        GenerateCharacter8x8Rtn, GenerateCharacter8x8Rec, GenerateStroke1023Trn, GenerateStroke1023Rtn,
        GenerateStroke1023Rec, GenerateStroke4095Trn, GenerateStroke4095Rtn, GenerateStroke4095Rec,
        GenerateStroke127Trn, GenerateStroke127Rtn, GenerateStroke127Rec, GenerateRetrievalTrn, GenerateRetrievalRtn,
        GenerateRetrievalRec, GenerateAirplaneTrn, GenerateAirplaneRtn, GenerateAirplaneScalingRec,
        GenerateAirplaneRotationRec, GenerateAirplaneRotScalingTrn, GenerateAirplaneRotScalingRec})
    EXPECT_EQ(generate(), 1);
}

// A file that cannot be written whole gives 1 as well, not 0.
TEST(GeneratedFiles, AFullDiskGivesOne) {
  // /dev/full opens without trouble but fails every write, so these generators get past the open
  // and must report the failed write instead.
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  testing_support::ExampleFiles files;
  engineSettings.trainingFileName = engineSettings.retrainingFileName = engineSettings.recognitionFileName =
      "/dev/full";
  // A sample of the generators, covering each family and each of the three kinds of file.
  for (Generator generate : {GenerateCharacter5x7Trn, GenerateCharacter8x8Rec, GenerateStroke127Trn,
                             GenerateRetrievalRec, GenerateAirplaneTrn, GenerateAirplaneRotScalingRec})
    EXPECT_EQ(generate(), 1);
}

}  // namespace
