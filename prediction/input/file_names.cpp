/*
 * Maps names written with backslashes to host paths, and tests whether such a file can be opened
 * for reading.
 */
#include "prediction/input/file_names.h"

#include <algorithm>

#include "prediction/input/text_reader.h"

std::string hostPath(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// The temporary reader closes the file again through its destructor at the end of this expression.
bool CanRead(std::string_view name) { return TextReader(hostPath(name)).isOpen(); }
