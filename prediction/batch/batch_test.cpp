/*
 * Checks a batch file's fields in order: after its remark, an output name that must be writable, a
 * precision, a trend, a run code and a file count. Then it checks either one readable input name
 * or at least that many non-blank name lines. TestBatchFile opens the batch named in
 * predictionSettings and runs the checks through one BatchReading, which reads the fields and
 * echoes them. It returns the code of the first failing field (4 to 10), 0 on success, or 1 when
 * the batch cannot be opened or its echo cannot be closed.
 */
#include <cstdio>
#include <cstdint>
#include <string>

#include "prediction/batch/batch_files.h"
#include "prediction/batch/batch_reading.h"
#include "prediction/input/file_names.h"
#include "prediction/input/input_test.h"
#include "prediction/runs/run_codes.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"

namespace {

// Whether the file can be opened for writing, without changing it.
bool CanWrite(const std::string& name) {
  // Append mode keeps any existing contents; a missing file is created.
  std::FILE* file = std::fopen(hostPath(name).c_str(), "ab");
  if (!file) return false;
  std::fclose(file);
  return true;
}

bool ValidRunCode(std::int64_t code) {
  // The last two decimal digits are the mode and the rest is the step count: 1203 gives mode 3 and
  // 12 steps, which passes because mode 3 lies in 1..6; 207 fails, since 2 steps need a mode in
  // 1..6 or 10..12.
  const std::int64_t mode = code % 100, steps = code / 100;
  if (!RunModeOf(static_cast<int>(mode)) || steps < 0 || steps > 99) return false;
  return steps < 2 || (mode >= 1 && mode <= 6) || (mode >= 10 && mode <= 12);
}

// Counts the non-blank lines after the number of files, echoing them.
std::int64_t CountNameLines(BatchReading& batch) {
  TextReader& in = batch.input();
  TextWriter& echo = batch.echo();
  std::int64_t lines = 0;
  bool inLine = false;
  // Leading blanks are skipped once; after that every character, blanks included, is echoed.
  for (int c = in.getNonBlank(); c != TextReader::end; c = in.get()) {
    echo.put(static_cast<char>(c));
    if (!inLine) {
      // A line counts only from its first character that is not a blank, tab or line break, so
      // empty and all-blank lines add nothing.
      inLine = c != ' ' && c != '\t' && c != '\n';
    } else if (c == '\n') {
      progress::atBoundary();
      inLine = false;
      echo << "files:";
      echo.whole(++lines);
      echo << "\n";
    }
  }
  // A last line without a closing line break still counts: "a\n\nb" gives 2.
  if (inLine) {
    echo.whole(++lines);
    echo << "files\n";
  }
  echo << "files:";
  echo.whole(lines);
  echo << "\n";
  return lines;
}

int TestFields(BatchReading& batch) {
  if (int result = batch.skipRemark(); result != 0) return result;

  const BatchWord output = batch.readName();
  if (output.text.empty() || output.endsFile || !CanWrite(output.text)) return 4;
  batch.echo() << "\n";

  const std::int64_t precision = batch.readNumber();
  if (precision < 2 || precision > 10000) return 5;
  const std::int64_t trend = batch.readNumber();
  if (trend < 2 || trend > 1000) return 6;
  if (!ValidRunCode(batch.readNumber())) return 7;
  const std::int64_t files = batch.readNumber();
  if (files < 1 || files > 2000) return 8;

  if (files == 1) {
    const BatchWord input = batch.readWord();
    return input.text.empty() || input.endsFile || !CanRead(input.text) ? 9 : 0;
  }
  // With more than one file, nothing at all after the count fails at once with the same code as
  // too few lines.
  if (batch.input().peekNonBlank() == TextReader::end) return 10;
  return CountNameLines(batch) < files ? 10 : 0;
}

}  // namespace

int TestBatchFile() {
  BatchReading batch(predictionSettings.batchFileName);
  if (!batch.isOpen()) return 1;
  const int result = TestFields(batch);
  // close() is evaluated first, so the echo is always closed; a failed close turns a success (0)
  // into 1, while a nonzero field code is kept.
  return batch.echo().close() || result != 0 ? result : 1;
}
