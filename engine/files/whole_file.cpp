/*
 * Wraps TextWriter so that a file whose writing was stopped, failed or abandoned is removed, but
 * only when the path names a regular file.
 */
#include "engine/files/whole_file.h"

#include <filesystem>
#include <system_error>

#include "progress/work_progress.h"

void removeUnfinishedFile(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link itself is never removed. Errors land in error
  // and are ignored.
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular)
    std::filesystem::remove(path, error);
}

bool WholeFile::open(const std::string& path) {
  close();
  path_ = path;
  try {
    return TextWriter::open(path);
  } catch (const progress::WorkStopped&) {
    removeUnfinishedFile(path_);
    throw;
  }
}

bool WholeFile::close() {
  if (!isOpen()) return false;
  if (TextWriter::close()) return true;
  removeUnfinishedFile(path_);
  return false;
}

void WholeFile::abandon() {
  if (!isOpen()) return;
  TextWriter::close();
  removeUnfinishedFile(path_);
}
