/*
 * Collects text in a buffer, turning each "\n" into CR LF, and writes the buffer through
 * RewrittenFile once it reaches flushSize. A failed write is kept in failed_, so close can report
 * it.
 */
#include "engine/files/text_writer.h"

#include <charconv>

#include "progress/work_progress.h"

bool TextWriter::open(const std::string& path) {
  close();
  failed_ = false;
  buffer_.clear();
  // The room first: a writer that cannot start leaves the file as it was.
  buffer_.reserve(flushSize + 2);
  return file_.open(path);
}

bool TextWriter::close() {
  if (!isOpen()) return false;
  flush();
  if (!file_.close()) failed_ = true;
  return !failed_;
}

void TextWriter::flush() {
  // The buffer is emptied even when the write fails, so those bytes are dropped and only failed_
  // records the loss.
  if (isOpen() && !buffer_.empty() && !file_.write(buffer_)) failed_ = true;
  buffer_.clear();
}

void TextWriter::writeBlock() {
  flush();
  progress::atSlowBoundary();
}

TextWriter& TextWriter::operator<<(std::string_view text) {
  // For "a\nb", "a\r\n" is appended and "b" is left for the append after the loop.
  for (std::size_t lineEnd; (lineEnd = text.find('\n')) != std::string_view::npos;) {
    buffer_.append(text.data(), lineEnd).append("\r\n");
    text.remove_prefix(lineEnd + 1);
  }
  buffer_.append(text);
  if (buffer_.size() >= flushSize) writeBlock();
  return *this;
}

std::string formatReal(double value) {
  char digits[64];
  // In general format with 6 significant digits, 0.1 is written as "0.1" and 1234567.0 as
  // "1.23457e+06".
  auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
  return std::string(digits, result.ptr);
}

void TextWriter::real(double value) { *this << formatReal(value); }

void TextWriter::whole(std::int64_t value) {
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  *this << std::string_view(digits, static_cast<std::size_t>(result.ptr - digits));
}
