#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/files/rewritten_file.h"

// The engine's results stream. It stays open across recognition runs once
// opened and buffers what is written; files get CR LF line breaks from the
// writers, the stream writes bytes as given.
//
// Error rules: writing while the stream is closed records an error; opening
// while it is open fails, keeps the old file attached and records an error;
// a failed write to the file records an error. While an error is recorded
// nothing more is written. A successful open or close clears the error.
//
// Each block written to the file while the results grow is a boundary of the
// work that writes them (progress/work_progress.h), and so is each step in
// which opening empties a large old file (rewritten_file.h); closing and
// flushing reach none.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Creates path or empties it. False when already open or not creatable.
  // A stop while an old file is emptied leaves it empty, the stream closed
  // with an error recorded, as a failed open does.
  bool open(const std::string& path);
  // Writes out the buffer and closes the file when it is open. False when
  // something could not be written (the file is closed all the same).
  bool close();
  // Writes out the buffer. False when an error is recorded.
  bool flush();

  bool isOpen() const { return file_.isOpen(); }
  // The name the open file was opened under; empty while closed.
  const std::string& path() const { return path_; }
  // No error recorded.
  bool usable() const { return !failed_; }

  void write(std::string_view text);
  void put(char c);
  void writeNumber(std::uint64_t value);
  void writeNumber(std::int64_t value);

 private:
  bool writeBuffer();

  engine::RewrittenFile file_;
  std::string path_;
  bool failed_ = false;
  std::string buffer_;
};

extern OutputFile outputFile;

// Opens outputFile on the current output file name: 0 when it is usable
// afterwards, else 1.
int kv_OpenOutputFile();
// Closes outputFile when it is open; 0.
int kv_CloseOutputFile();

namespace engine {

// The line that begins every recognition run.
void writeRunSeparator();

}  // namespace engine
