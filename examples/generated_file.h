#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/files/text_writer.h"

// The data file a generator writes. A file that is not finished whole (the
// user stopped the generator, memory ran out, a write failed) is removed, so
// that no half set passes for a whole one; only a plain file is removed,
// never a device or a link written through.
class GeneratedFile : public TextWriter {
 public:
  explicit GeneratedFile(std::string path) : TextWriter(path), path_(std::move(path)) {}
  ~GeneratedFile() {
    if (isOpen()) {
      TextWriter::close();
      removeUnfinished();
    }
  }

  // Writes out and closes; false, the file removed, when a write failed.
  bool close() {
    if (!isOpen()) return false;
    if (TextWriter::close()) return true;
    removeUnfinished();
    return false;
  }

 private:
  void removeUnfinished() const {
    std::error_code error;
    if (std::filesystem::symlink_status(path_, error).type() == std::filesystem::file_type::regular)
      std::filesystem::remove(path_, error);
  }

  std::string path_;
};
