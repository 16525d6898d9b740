#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/files/rewritten_file.h"

// Writes a text file of this program's kind (the predictor's engine files and
// reports, the example generators' data files): each "\n" becomes CR LF, real
// numbers are written in general format with 6 significant digits, whole
// numbers in decimal. Buffered; a failed write is remembered, so `close`
// (and `good`) tell whether everything reached the file. Owns its file and
// closes it on destruction, also when the writer cannot start (it then holds
// nothing and has not touched the file). Each block written while the text
// grows is a boundary of the work that writes it (progress/work_progress.h),
// and so is each step in which opening empties a large old file
// (rewritten_file.h).
class TextWriter {
 public:
  TextWriter() = default;
  explicit TextWriter(const std::string& path) { open(path); }
  ~TextWriter() { close(); }
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // Creates or empties the file. False when it cannot be opened; throws
  // std::bad_alloc, the file untouched, when there is no room for the buffer.
  // A stop while an old file is emptied leaves it empty, the writer closed.
  bool open(const std::string& path);
  // Writes out what is buffered and closes; false when a write failed or
  // the file was not open.
  bool close();
  bool isOpen() const { return file_.isOpen(); }
  // Open and no write has failed so far.
  bool good() const { return file_.isOpen() && !failed_; }

  void put(char c) {
    if (c == '\n') buffer_.push_back('\r');
    buffer_.push_back(c);
    if (buffer_.size() >= flushSize) writeBlock();
  }
  TextWriter& operator<<(std::string_view text);
  TextWriter& operator<<(char c) {
    put(c);
    return *this;
  }
  // A whole number in decimal.
  template <std::integral Whole>
    requires(!std::same_as<Whole, char> && !std::same_as<Whole, bool>)
  TextWriter& operator<<(Whole value) {
    whole(static_cast<std::int64_t>(value));
    return *this;
  }

  // Text known to hold no line break.
  void plain(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= flushSize) writeBlock();
  }

  void real(double value);
  void whole(std::int64_t value);

 private:
  static constexpr std::size_t flushSize = 1 << 16;
  void flush();
  void writeBlock();

  engine::RewrittenFile file_;
  std::string buffer_;
  bool failed_ = false;
};

// A real number in the files' general format (6 significant digits).
std::string formatReal(double value);
