#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "engine/training/training.h"
#include "scratch_files.h"

// The engine's file names pointed into a scratch directory of the test's own;
// the settings are restored afterwards.
class EngineFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engineSettings;
    engineSettings.trainingFileName = path("train.trn");
    engineSettings.retrainingFileName = path("retrain.rtn");
    engineSettings.recognitionFileName = path("recognize.rec");
    engineSettings.outputFileName = path("output.dat");
    engineSettings.distributionFileName = path("patterns.usd");
  }

  void TearDown() override {
    kv_ClearNetwork();
    engineSettings = saved_;
  }

  std::string path(const std::string& name) const { return files_.path(name); }

  static void writeFile(const std::string& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
  }

  static std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string output() const { return readFile(engineSettings.outputFileName); }

  // Trains on a training file of n neurons holding the vectors.
  void train(int n, const std::vector<std::string>& vectors) {
    std::string data;
    for (const auto& v : vectors) data += v + "\n";
    writeFile(engineSettings.trainingFileName, " *\ntraining set\n*\n" + std::to_string(n) + "\n" + data);
    ASSERT_EQ(kv_train(0), 0);
  }

  void writeRecognition(const std::string& data) {
    writeFile(engineSettings.recognitionFileName, "*\nvectors to fill\n*\n" + data);
  }

  // The expected texts use "\n" for the file's CR LF.
  static std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '\n') out += '\r';
      out += c;
    }
    return out;
  }

 private:
  testing_support::ScratchFiles files_;
  EngineSettings saved_;
};
