/*
 * Reads the recognition file one vector of neuronCount_ characters at a time and finds its x's as
 * a Section.
 */
#include "engine/recognition/recognition_input.h"

#include "engine/settings.h"

namespace engine {

namespace {
bool isVectorCharacter(int c) { return c == '0' || c == '1' || c == 'x'; }
}  // namespace

RecognitionInput::RecognitionInput(std::uint32_t neuronCount)
    : file_(engineSettings.recognitionFileName), neuronCount_(neuronCount) {}

bool RecognitionInput::ReadRecognitionVector(std::string& vector, Section& section) {
  int first;
  if (beforeFirstVector_) {
    // Only before the first vector: anything that is not 0, 1 or x is passed over.
    do first = file_.get();
    while (first != kEndOfFile && !isVectorCharacter(first));
    beforeFirstVector_ = false;
  } else {
    first = file_.getNonBlank();
  }
  if (first == kEndOfFile || neuronCount_ == 0) return false;
  vector.resize(neuronCount_);
  vector[0] = static_cast<char>(first);
  if (file_.readNonBlank(vector.data() + 1, neuronCount_ - 1) != neuronCount_ - 1) return false;

  section = Section{};
  for (std::uint32_t i = 0; i < neuronCount_; ++i) {
    if (vector[i] != 'x') continue;
    if (section.length == 0) section.start = static_cast<std::int32_t>(i);
    // Every x counts, wherever it is: "x0x" gives start 0 and length 2.
    ++section.length;
  }
  return true;
}

}  // namespace engine
