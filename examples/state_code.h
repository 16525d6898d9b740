#pragma once

#include <cstddef>
#include <string_view>

#include "examples/text_pieces.h"
#include "progress/work_progress.h"

// A small whole number of a finite system as seven neurons and a blank: 0 as
// "1000000 ", v above 0 as 7 - v zeros and v ones, so that every code holds
// a one.
inline void WriteStateCode(TextWriter& file, int value) {
  static constexpr std::string_view kCodes[] = {"1000000 ", "0000001 ", "0000011 ", "0000111 ",
                                                "0001111 ", "0011111 ", "0111111 "};
  file << kCodes[value];
}

// The codes of the values of one state, in order.
template <typename State>
void WriteStateCodes(TextWriter& file, const State& state) {
  for (int value : state) WriteStateCode(file, value);
}

// The training vectors: `count` windows of `window` consecutive states, one
// a line and each a boundary of the work, the first starting at state 0.
template <typename States>
void WriteWindows(TextWriter& file, const States& states, std::size_t window, std::size_t count) {
  for (std::size_t w = 0; w < count; ++w) {
    for (std::size_t i = w; i < w + window; ++i) WriteStateCodes(file, states[i]);
    file << '\n';
    progress::atBoundary();
  }
}

// The end of the comment section after a trajectory, then the neuron count.
inline void WriteTrajectoryEnd(TextWriter& file, int neurons) { file << " \n\n\n * \n\n\n" << neurons << "\n\n"; }
