#pragma once

#include <cstdint>
#include <string>

#include "engine/files/file_reading.h"
#include "engine/recognition/section_patterns.h"

namespace engine {

// The recognition file as the recognition runs read it: the comment section,
// then vectors of N characters with blanks and line breaks skipped anywhere.
// Text between the comment section and the first vector is passed over, as the
// file's test passes it over; an incomplete last vector is not read.
class RecognitionInput {
 public:
  // Opens the current recognition file (OpenRecognitionFile).
  explicit RecognitionInput(std::uint32_t neuronCount);

  bool isOpen() const { return file_.isOpen(); }

  // Skips the comment section; stops at the end of the file.
  void SkipComment() { file_.skipComment(); }

  // Reads the next vector and the section of x's in it (the first x starts it,
  // every x adds one to its length). False at the end of the file.
  bool ReadRecognitionVector(std::string& vector, Section& section);

 private:
  InputFile file_;
  std::uint32_t neuronCount_;
  bool beforeFirstVector_ = true;
};

}  // namespace engine
