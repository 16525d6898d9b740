#pragma once

#include <cstdint>
#include <string>

// The Data/Link dialog's texts and input choice, as the shell keeps them in
// its dialog record: the drivers read the choice, the batch reader rewrites
// the texts and the choice.
struct PredictionLink {
  std::string& inputFile;
  std::string& outputFile;
  std::string& precision;
  std::string& trend;
  std::int32_t& fileInput;       // 1 = the linked input file
  std::int32_t& directoryInput;  // 1 = the listed files of a directory
};

enum class InputChoice { none, file, directory };

// File Input wins when both are set, as the drivers test it first.
inline InputChoice InputChoiceOf(const PredictionLink& link) {
  if (link.fileInput == 1) return InputChoice::file;
  return link.directoryInput == 1 ? InputChoice::directory : InputChoice::none;
}
