#pragma once

#include <string>

namespace testing_support {

// The text of a training (or retraining) file: comment section, the count as
// written, then the data.
std::string trainingFileText(const std::string& count, const std::string& data);

// `vectors` random vectors of n characters, about `onesPercent` % of them
// '1', one vector per line; the same seed gives the same data.
std::string randomVectors(int vectors, int n, int onesPercent, unsigned seed);

}  // namespace testing_support
