/*
 * Points the engine settings' five file names and the reference output name into a fresh scratch
 * directory. The previous values are saved in the member initializers and restored by the
 * destructor. The writers fill the input files and the readers return both output files for
 * comparison. The text builders prepend a comment section that skipComment consumes.
 */
#include "reference_files.h"

#include <fstream>
#include <iterator>

#include "reference_output.h"

namespace reference {
namespace {

const char kTraining[] = "train.trn";
const char kRetraining[] = "retrain.rtn";
const char kRecognition[] = "recognize.rec";
const char kEngineOutput[] = "engine.dat";
const char kDistribution[] = "outputs.usd";
const char kReferenceOutput[] = "reference.dat";

}  // namespace

// Members start in declaration order: scratch_ creates the directory first, then the current
// settings are copied before the body overwrites the names.
ScratchEngineFiles::ScratchEngineFiles()
    : savedSettings_(engineSettings), savedReferenceOutput_(outputFileName) {
  engineSettings.trainingFileName = scratch_.path(kTraining);
  engineSettings.retrainingFileName = scratch_.path(kRetraining);
  engineSettings.recognitionFileName = scratch_.path(kRecognition);
  engineSettings.outputFileName = scratch_.path(kEngineOutput);
  engineSettings.distributionFileName = scratch_.path(kDistribution);
  outputFileName = scratch_.path(kReferenceOutput);
}

// Restores the whole settings object, so any other setting a test changed also reverts. scratch_
// is destroyed after the body, removing the files.
ScratchEngineFiles::~ScratchEngineFiles() {
  engineSettings = savedSettings_;
  outputFileName = savedReferenceOutput_;
}

void ScratchEngineFiles::writeTraining(const std::string& text) const { scratch_.write(kTraining, text); }
void ScratchEngineFiles::writeRecognition(const std::string& text) const { scratch_.write(kRecognition, text); }
void ScratchEngineFiles::writeDistribution(const std::string& text) const { scratch_.write(kDistribution, text); }
std::string ScratchEngineFiles::engineOutput() const { return readFile(scratch_.path(kEngineOutput)); }
std::string ScratchEngineFiles::referenceOutput() const { return readFile(scratch_.path(kReferenceOutput)); }

std::string readFile(const std::string& path) {
  // A missing file leaves the stream failed, so the iterator range is empty and the result is "".
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string trainingFileText(const std::string& count, const std::string& data) {
  // skipComment stops after the second '*', so the count is the next thing read.
  return " *\n training vectors\n*\n" + count + "\n" + data;
}

std::string recognitionFileText(const std::string& data) { return "*\n recognition vectors *\n" + data; }

std::string distributionFileText(const std::string& length, const std::string& count, const std::string& data) {
  return "*\n output patterns *\n" + length + " " + count + "\n" + data;
}

}  // namespace reference
