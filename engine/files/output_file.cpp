#include "engine/files/output_file.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/settings.h"
#include "engine/store/operation_stop.h"
#include "progress/work_progress.h"

OutputFile outputFile;

namespace {
// Writes go to the file in blocks of about this size.
constexpr std::size_t kBufferLimit = 1 << 16;
}  // namespace

OutputFile::~OutputFile() { close(); }

bool OutputFile::open(const std::string& path) {
  if (isOpen()) {
    failed_ = true;
    return false;
  }
  // The name is copied before the file opens: memory that runs out then
  // leaves nothing open.
  std::string name = path;
  buffer_.clear();
  // Until the file is open: a stop on the way leaves the error recorded.
  failed_ = true;
  failed_ = !file_.open(path);
  path_ = failed_ ? std::string() : std::move(name);
  return !failed_;
}

bool OutputFile::close() {
  if (!isOpen()) return usable();
  const bool written = writeBuffer();
  const bool closed = file_.close();
  path_.clear();
  failed_ = !(written && closed);
  return !failed_;
}

bool OutputFile::flush() {
  if (!isOpen()) return usable();
  writeBuffer();
  return usable();
}

// What was accepted before an error was recorded is still written out.
bool OutputFile::writeBuffer() {
  const bool written = buffer_.empty() || file_.write(buffer_);
  buffer_.clear();
  if (!written) failed_ = true;
  return written;
}

void OutputFile::write(std::string_view text) {
  if (!isOpen()) failed_ = true;
  if (failed_) return;
  buffer_.append(text);
  if (buffer_.size() < kBufferLimit) return;
  writeBuffer();
  progress::atSlowBoundary();
}

void OutputFile::put(char c) { write(std::string_view(&c, 1)); }

namespace {
template <class Integer>
void writeDecimal(OutputFile& stream, Integer value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  stream.write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
}  // namespace

void OutputFile::writeNumber(std::uint64_t value) { writeDecimal(*this, value); }

void OutputFile::writeNumber(std::int64_t value) { writeDecimal(*this, value); }

int kv_OpenOutputFile() {
  return engine::guardOperation(1, [] { return outputFile.open(engineSettings.outputFileName) ? 0 : 1; });
}

int kv_CloseOutputFile() {
  outputFile.close();
  return 0;
}

namespace engine {

void writeRunSeparator() { outputFile.write("\r\n ---------------------------- \r\n"); }

}  // namespace engine
