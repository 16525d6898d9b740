#pragma once

#include <cstdint>
#include <optional>

#include "engine/files/file_reading.h"

// Format tests of the engine's four data files, each on the file named by the
// current engine settings. Each returns a file test result: 0 valid, 1 cannot
// be opened, 2 no first '*', 3 comment section not closed, and the codes of
// its kind:
//
//   code  training           retraining          recognition           user distribution
//   4     N not 20..100,000  count not 2..100,000 N not 2..100,000     L not 2..100,000
//   5     -                  count differs from N no neuron count yet  P above 100,000
//   6     no data            no data             no 0/1/x after comment no data
//   7     not 0/1            not 0/1             not 0/1/x             not 0/1
//   8     last vector short  last vector short   two x sections        fewer than L x P digits
//   9     -                  -                   last vector short     -
//
// A count that cannot be read as a number gives 4. The training test stores
// the count it reads in neuronCount before checking its range (see
// readNeuronCount); the others only read neuronCount. A test keeps no vector,
// so files of any length can be tested.

namespace engine {
// Bounds of the counts of the files: neuron counts and pattern lengths from 2,
// the neuron count of a training file from 20, all up to 100,000.
inline constexpr std::int64_t kFewestNeurons = 2;
inline constexpr std::int64_t kFewestTrainingNeurons = 20;
inline constexpr std::int64_t kMostNeurons = 100000;

// The neuron count of a training file, read as the unsigned 32-bit neuronCount
// holds it: a negative count and a magnitude beyond the 32-bit range read as
// its largest value, above the range (see unsignedCount). Empty when no
// number stands there. The training test and the training reader both read
// the count so, and so agree on every file.
std::optional<std::uint32_t> readNeuronCount(InputFile& file);
// 20 to 100,000.
bool isTrainingNeuronCount(std::uint32_t n);

// The steps of the training and retraining tests before the data (their
// vectors follow, see vector_data.h): the comment section and the count, the
// training test storing it in neuronCount. 0 when the data may follow, else
// the test's result.
int trainingFileHeader(InputFile& file);
int retrainingFileHeader(InputFile& file);
}  // namespace engine

int kv_TestTrainingFile();
int kv_TestRetrainingFile();
int kv_TestRecognitionFile();
int kv_TestDistributionFile();
