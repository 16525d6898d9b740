#pragma once

#include <cstdint>
#include <string>

// The engine's settings. The dialogs, the example set-ups and the predictor
// write them; the engine's operations read them. Defaults are the program's
// start-up values.
struct EngineSettings {
  // Neurons per vector. Written by the training-file test and the training
  // reader; compared unsigned, so a negative count in a file reads as huge.
  std::uint32_t neuronCount = 0;

  // Symmetry segment and kind.
  std::int32_t symmetryStart = -2;
  std::int32_t symmetryEnd = -2;
  std::int32_t xDimension = -2;
  std::int32_t yDimension = -2;
  std::int32_t symmetryType = 0;

  // Line breaker of the output file's echo.
  std::int32_t lineWidth = -1;
  std::int32_t line2Start = -1;
  std::int32_t line3Start = -1;
  std::int32_t line4Start = -1;
  std::int32_t line5Start = -1;

  // Engine file names.
  std::string trainingFileName = "example1.trn";
  std::string retrainingFileName = "example1.rtn";
  std::string recognitionFileName = "example1.rec";
  std::string outputFileName = "example1.dat";
  std::string distributionFileName = "example1.usd";
};

// The one instance, process-wide.
extern EngineSettings engineSettings;
