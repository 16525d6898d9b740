/*
 * Reads the words and numbers of a batch file and copies everything it takes into the echo file.
 */
#include "prediction/batch/batch_reading.h"

#include "engine/files/file_reading.h"
#include "prediction/input/input_test.h"
#include "prediction/input/number_reader.h"

BatchReading::BatchReading(const std::string& batchFileName) : input_(batchFileName), echo_(inputEchoFileName) {}

// The first pass finds the opening '*' (2 when missing) and the second finds the closing one (3).
// The text skipped is echoed even when a pass fails.
int BatchReading::skipRemark() {
  for (int result : {2, 3}) {
    std::string read;
    const bool found = input_.skipPast('*', &read);
    echo_ << read;
    if (!found) return result;
  }
  return 0;
}

BatchWord BatchReading::readName() {
  echo_ << "\n";
  return readWord();
}

BatchWord BatchReading::readWord() {
  BatchWord word;
  for (int c = input_.peekNonBlank(); c != TextReader::end && !engine::isBlank(c); c = input_.peek()) {
    word.text.push_back(static_cast<char>(input_.get()));
  }
  word.endsFile = input_.peek() == TextReader::end;
  echo_ << word.text << "\n";
  return word;
}

// A value of -1 lies below the precision, trend and file-count ranges the test accepts, so an
// unreadable number fails the test.
std::int64_t BatchReading::readNumber() {
  std::int64_t value = -1;
  if (!readWhole(input_, value)) value = -1;
  echo_.whole(value);
  echo_ << "\n";
  return value;
}
