#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_reading.h"

namespace engine {

// The vectors of a training or retraining file, read from just after its
// neuron count and tested on the way as the file tests test these data: only
// '0', '1' and white space, at least one digit, and whole vectors of n digits
// (n at least 1). So one pass both tests a file and hands its vectors over.
// The buffers grow with the characters read, never ahead of what the file
// holds.
class VectorData {
 public:
  // How the data are read: tested, or read again after they passed their
  // test. Read again, every character but '1' and white space stands for a
  // zero, as reading what the test let pass may assume.
  enum class Reading { tested, again };

  VectorData(InputFile& file, std::uint32_t n, Reading reading = Reading::tested)
      : file_(file), n_(n), reading_(reading) {}

  // Reads the next vector; false at the end of the data or at a fault in
  // them, which result() then tells.
  bool next();
  // Tests the rest of the data, from the start or after a whole vector,
  // without reading them as vectors; result().
  int testRest();

  // The vector read last: n characters '0' and '1', and the positions of its
  // '1's, ascending.
  std::string_view vector() const { return std::string_view(vector_.data(), n_); }
  std::span<const std::int32_t> ones() const { return std::span(ones_.data(), onesCount_); }

  // Once next() gave false: 0 when the data ended after a whole vector, else
  // the file test's result: 6 no digits, 7 another character, 8 the last
  // vector short (read again: only 8).
  int result() const { return result_; }

 private:
  // Makes room for `digits` digits of the vector and a window beyond them.
  void makeRoom(std::size_t digits);
  // Reads the vector on from the characters of `block`; true when it is
  // whole. `used` tells how many characters it took.
  bool readFrom(std::string_view block, std::size_t& used);

  InputFile& file_;
  std::uint32_t n_;
  Reading reading_;
  std::string vector_;
  std::vector<std::int32_t> ones_;
  std::uint32_t digits_ = 0;  // of the vector being read
  std::size_t onesCount_ = 0;
  bool anyVector_ = false;
  int result_ = 0;
};

}  // namespace engine
