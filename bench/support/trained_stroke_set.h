#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/file_reading.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "examples/example_setups.h"

// A stroke image set as its command writes and sets it up, trained as the program trains it (with the set's
// translation symmetry), under the current engine file names; and the first vector of its recognition file.
class TrainedStrokeSet {
 public:
  TrainedStrokeSet(ExampleSet set, int (*writeRecognition)(), int (*writeTraining)()) {
    writeRecognition();
    writeTraining();
    InitializeExample(set);
    kv_train(engineSettings.symmetryType);
    // The class field comes first, the symmetric image after it.
    classField_ = engineSettings.symmetryStart;
    engine::InputFile input(engineSettings.recognitionFileName);
    input.skipComment();
    vector_.resize(engineSettings.neuronCount);
    vector_.resize(input.readNonBlank(vector_.data(), vector_.size()));
  }

  // The first vector with x's over the first `length` cells of its class field and '0' over the rest of it.
  std::string cutTo(std::int32_t length) const {
    std::string vector = vector_;
    for (std::int32_t p = 0; p < classField_; ++p) vector[static_cast<std::size_t>(p)] = p < length ? 'x' : '0';
    return vector;
  }

 private:
  std::string vector_;
  std::int32_t classField_ = 0;
};
