#pragma once

#include <string>

#include "engine/settings.h"
#include "scratch_files.h"

// The engine's five files and the reference recogniser's output file, all in
// a scratch directory of their own for as long as the object lives; the
// names in force before are restored afterwards.
namespace reference {

class ScratchEngineFiles {
 public:
  ScratchEngineFiles();
  ~ScratchEngineFiles();
  ScratchEngineFiles(const ScratchEngineFiles&) = delete;
  ScratchEngineFiles& operator=(const ScratchEngineFiles&) = delete;

  void writeTraining(const std::string& text) const;
  void writeRecognition(const std::string& text) const;
  void writeDistribution(const std::string& text) const;
  std::string engineOutput() const;
  std::string referenceOutput() const;

 private:
  testing_support::ScratchFiles scratch_;
  EngineSettings savedSettings_;
  std::string savedReferenceOutput_;
};

std::string readFile(const std::string& path);

// File texts with a comment section and the given data.
std::string trainingFileText(const std::string& count, const std::string& data);
std::string recognitionFileText(const std::string& data);
std::string distributionFileText(const std::string& length, const std::string& count, const std::string& data);

}  // namespace reference
