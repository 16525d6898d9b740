#pragma once

#include <cstdint>
#include <string>

#include "prediction/input/text_reader.h"
#include "engine/files/text_writer.h"

// A word of a batch file: the characters up to the next white space.
struct BatchWord {
  std::string text;
  bool endsFile = false;  // nothing follows the word
};

// The batch file open for reading with its echo file "error.tmp", which
// receives everything read, as the test and the reader write it.
class BatchReading {
 public:
  explicit BatchReading(const std::string& batchFileName);
  bool isOpen() const { return input_.isOpen() && echo_.isOpen(); }

  // The remark section up to its second '*', echoed: 0, or 2 without a
  // first '*', 3 when the remark is not closed.
  int skipRemark();
  // A file name, echoed as a line of its own ("\n", the name, "\n").
  BatchWord readName();
  // A word echoed with a line break after it.
  BatchWord readWord();
  // A whole number echoed with a line break after it; -1 when none can be read.
  std::int64_t readNumber();

  TextReader& input() { return input_; }
  TextWriter& echo() { return echo_; }

 private:
  TextReader input_;
  TextWriter echo_;
};
