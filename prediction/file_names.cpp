/*
 * Turns each backslash in a name into a forward slash, so "a\b.txt" becomes "a/b.txt".
 */
#include "prediction/file_names.h"

#include <algorithm>

std::string hostPath(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}
