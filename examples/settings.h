#pragma once

#include <cstdint>

// Settings of the sample-data generators. The shifter and segment-counter
// parameter dialogs write them; one set of three counts serves both.
struct ExampleSettings {
  std::int32_t trainingVectorCount = 250;
  std::int32_t retrainingVectorCount = 5;
  std::int32_t recognitionPatternCount = 50;

  // N of the shifter and the vector length of the one-group shifter,
  // kept as 2 * shifterBits + 3 (see ShifterNeuronCountFor).
  std::uint32_t shifterBits = 15;
  std::uint32_t shifterNeuronCount = 33;

  // Input bits of the segment counter and the width of its class field.
  std::int32_t counterBits = 120;
  std::int32_t counterClassBits = 40;
};

// 2 * bits + 3, held at the type's limit for bit counts that would overflow.
std::uint32_t ShifterNeuronCountFor(std::uint32_t shifterBits);

// The one instance, process-wide.
extern ExampleSettings exampleSettings;
