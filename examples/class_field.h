#pragma once

#include <cstddef>
#include <string>

// A one-hot class field of `classes` positions; a negative class gives a field
// of 'x', which the engine fills in on recognition.
inline std::string ClassField(std::size_t classes, int classIndex) {
  if (classIndex < 0) return std::string(classes, 'x');
  std::string field(classes, '0');
  field[static_cast<std::size_t>(classIndex)] = '1';
  return field;
}
