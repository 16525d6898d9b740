#include "engine/files/data_file_tests.h"

#include <cstdint>
#include <optional>

#include "engine/files/file_reading.h"
#include "engine/files/vector_data.h"
#include "engine/settings.h"
#include "engine/store/operation_stop.h"
#include "progress/work_progress.h"

namespace {

using engine::InputFile;
using engine::kFewestNeurons;
using engine::kMostNeurons;

constexpr int kBadCount = 4;

// 1 when the file did not open, 2 or 3 when its comment section is not whole.
int commentSectionResult(InputFile& file) {
  if (!file.isOpen()) return 1;
  return static_cast<int>(file.skipComment());
}

// The data of the user-distribution file: only '0'
// and '1'. 6 when there is none, 7 when any other character is found, else 0
// with the number of digits in `digits`.
int binaryDataResult(InputFile& file, std::uint64_t& digits) {
  const engine::DigitCount count = engine::countRemainingDigits(file);
  digits = count.digits;
  if (count.foreign) return 7;
  return digits == 0 ? 6 : 0;
}

// The data of a training or retraining file of n neurons.
int vectorDataResult(InputFile& file, std::uint32_t n) { return engine::VectorData(file, n).testRest(); }

// The recognition vectors of n neurons from their first character on. Within
// a vector the x's form at most one unbroken run.
int recognitionDataResult(InputFile& file, int first, std::uint32_t n) {
  enum class State { beforeXs, inXs, afterXs } state = State::beforeXs;
  std::uint32_t position = 0;  // within the current vector
  int result = 0;
  const auto accept = [&](char c) {
    if (position == 0) state = State::beforeXs;
    const bool digit = c == '0' || c == '1';
    if (!digit && c != 'x') {
      result = 7;
    } else if (c == 'x') {
      if (state == State::afterXs) result = 8;
      state = State::inXs;
    } else if (state == State::inXs) {
      state = State::afterXs;
    }
    if (result != 0) return false;
    if (++position == n) {
      position = 0;
      progress::atBoundary();  // a vector tested
    }
    return true;
  };
  if (accept(static_cast<char>(first))) file.scanNonBlank(accept);
  if (result != 0) return result;
  return position == 0 ? 0 : 9;
}

}  // namespace

namespace engine {

std::optional<std::uint32_t> readNeuronCount(InputFile& file) {
  const auto count = file.readWholeNumber();
  if (!count) return std::nullopt;
  return unsignedCount(*count);
}

bool isTrainingNeuronCount(std::uint32_t n) { return n >= kFewestTrainingNeurons && n <= kMostNeurons; }

int trainingFileHeader(InputFile& file) {
  if (const int result = commentSectionResult(file)) return result;
  const auto count = readNeuronCount(file);
  if (!count) return kBadCount;
  engineSettings.neuronCount = *count;
  return isTrainingNeuronCount(*count) ? 0 : kBadCount;
}

int retrainingFileHeader(InputFile& file) {
  if (const int result = commentSectionResult(file)) return result;
  const auto count = file.readWholeNumber();
  if (!count || *count < kFewestNeurons || *count > kMostNeurons) return kBadCount;
  return *count == engineSettings.neuronCount ? 0 : 5;
}

}  // namespace engine

namespace {

int testTrainingFile() {
  InputFile file(engineSettings.trainingFileName);
  if (const int result = engine::trainingFileHeader(file)) return result;
  return vectorDataResult(file, engineSettings.neuronCount);
}

int testRetrainingFile() {
  InputFile file(engineSettings.retrainingFileName);
  if (const int result = engine::retrainingFileHeader(file)) return result;
  return vectorDataResult(file, engineSettings.neuronCount);
}

int testRecognitionFile() {
  InputFile file(engineSettings.recognitionFileName);
  if (const int result = commentSectionResult(file)) return result;
  const std::uint32_t n = engineSettings.neuronCount;
  if (n == 0) return 5;
  if (n < kFewestNeurons || n > kMostNeurons) return kBadCount;
  // Anything before the first data character is passed over.
  int first;
  do first = file.get();
  while (first != engine::kEndOfFile && first != '0' && first != '1' && first != 'x');
  if (first == engine::kEndOfFile) return 6;
  return recognitionDataResult(file, first, n);
}

int testDistributionFile() {
  InputFile file(engineSettings.distributionFileName);
  if (const int result = commentSectionResult(file)) return result;
  const auto length = file.readWholeNumber();
  if (!length || *length < kFewestNeurons || *length > kMostNeurons) return kBadCount;
  const auto patterns = file.readWholeNumber();
  if (!patterns) return kBadCount;
  if (*patterns > kMostNeurons) return 5;
  std::uint64_t digits;
  if (const int result = binaryDataResult(file, digits)) return result;
  // Both factors are at most 100,000, so the product fits in 64 bits.
  if (*patterns < 0 || digits < static_cast<std::uint64_t>(*length * *patterns)) return 8;
  return 0;
}

}  // namespace

// A test that runs out of memory (for its read buffer) is stopped as every
// engine operation is, and counts as a file that cannot be read.
int kv_TestTrainingFile() { return engine::guardOperation(1, testTrainingFile); }
int kv_TestRetrainingFile() { return engine::guardOperation(1, testRetrainingFile); }
int kv_TestRecognitionFile() { return engine::guardOperation(1, testRecognitionFile); }
int kv_TestDistributionFile() { return engine::guardOperation(1, testDistributionFile); }
