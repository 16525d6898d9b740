#pragma once

#include <string_view>

#include "examples/generator_file.h"

// A small whole number of a finite system as seven neurons and a blank: 0 as
// "1000000 ", v above 0 as 7 - v zeros and v ones, so that every code holds
// a one.
inline void WriteStateCode(GeneratorFile& file, int value) {
  static constexpr std::string_view kCodes[] = {"1000000 ", "0000001 ", "0000011 ", "0000111 ",
                                                "0001111 ", "0011111 ", "0111111 "};
  file << kCodes[value];
}

// The end of the comment section after a trajectory, then the neuron count.
inline void WriteTrajectoryEnd(GeneratorFile& file, int neurons) { file << " \n\n\n * \n\n\n" << neurons << "\n\n"; }
