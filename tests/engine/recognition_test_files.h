#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/settings.h"

// A fresh directory per test for the engine's files, with the engine's file
// names pointed into it. Settings are restored afterwards.
class EngineFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engineSettings;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(::testing::TempDir()) /
           (std::string("qv_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engineSettings.trainingFileName = path("train.trn");
    engineSettings.retrainingFileName = path("retrain.rtn");
    engineSettings.recognitionFileName = path("recognize.rec");
    engineSettings.outputFileName = path("output.dat");
    engineSettings.distributionFileName = path("patterns.usd");
  }

  void TearDown() override {
    engineSettings = saved_;
    std::filesystem::remove_all(dir_);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  static void writeFile(const std::string& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
  }

  static std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string output() const { return readFile(engineSettings.outputFileName); }

 private:
  EngineSettings saved_;
  std::filesystem::path dir_;
};
