/*
 * Gives engine tests a fixture that saves the global engineSettings, points its five file names
 * into a scratch directory of the test's own, and restores the saved settings after each test. It
 * also writes and reads whole files as raw bytes for setting up inputs and checking output.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/settings.h"
#include "scratch_files.h"

// The engine's file names pointed into a scratch directory of the test's own;
// the settings are restored afterwards.
class EngineFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copy is taken before any name changes, so TearDown puts back the settings exactly as the
    // test found them.
    saved_ = engineSettings;
    engineSettings.trainingFileName = path("train.trn");
    engineSettings.retrainingFileName = path("retrain.rtn");
    engineSettings.recognitionFileName = path("recognize.rec");
    engineSettings.outputFileName = path("output.dat");
    engineSettings.distributionFileName = path("patterns.usd");
  }

  void TearDown() override { engineSettings = saved_; }

  std::string path(const std::string& name) const { return files_.path(name); }

  static void writeFile(const std::string& file, const std::string& content) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when the call returns.
    std::ofstream(file, std::ios::binary) << content;
  }

  static std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Binary mode keeps "\r\n" as written, which the exact line texts compared against rely on.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Reads whatever name the settings hold now, so a test that changes outputFileName reads that
  // file.
  std::string output() const { return readFile(engineSettings.outputFileName); }

 private:
  testing_support::ScratchFiles files_;
  EngineSettings saved_;
};
