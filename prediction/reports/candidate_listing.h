#pragma once

#include <string>

#include "prediction/input/text_reader.h"

// The engine's user-defined output listing as the reports read it: the
// output file up to its first ':' (the end of the listing's heading), then
// candidate lines of `0`/`1` characters, each followed by its weight, up to
// the first line that begins with anything else.
class CandidateListing {
 public:
  explicit CandidateListing(const std::string& path) : reader_(path) {}
  bool isOpen() const { return reader_.isOpen(); }

  // Takes the file up to and including the first ':'; false when it ends first.
  bool skipHeading() { return reader_.skipPast(':'); }
  // Whether another candidate follows (white space skipped).
  bool nextCandidate() {
    int c = reader_.peekNonBlank();
    return c == '0' || c == '1';
  }
  // The level one variable's `levels` characters decode to (white space skipped).
  int readLevel(int levels, int encoding);
  // The candidate's weight; 0 when no number stands there.
  double readWeight();

 private:
  TextReader reader_;
  std::string bits_;
};
