#pragma once

#include <string>

#include "engine/files/text_writer.h"

// Removes the file of a work that did not finish, when it is a plain file.
void removeUnfinishedFile(const std::string& path);

// A text file that is written whole or not left at all: one not finished
// (the work that wrote it was stopped, memory ran out, a write failed) is
// removed, so that no half file passes for a whole one. Only a plain file is
// removed, never a device or a link written through. A file that is still
// open when it goes was not finished.
class WholeFile : public TextWriter {
 public:
  WholeFile() = default;
  explicit WholeFile(const std::string& path) { open(path); }
  ~WholeFile() { abandon(); }

  // Creates or empties the file, as TextWriter::open does; a stop while an
  // old file is emptied removes it.
  bool open(const std::string& path);
  // Writes out and closes; false, the file removed, when a write failed.
  bool close();
  // Closes and removes the file when it is open: it will not be finished.
  void abandon();

 private:
  std::string path_;
};
