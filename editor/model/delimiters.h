#pragma once

#include <string>
#include <string_view>

namespace editor {

// The characters that separate words for word moves, double-click selection and
// whole-word search. Every other character, bytes above 127 included, belongs
// to words.
std::string GetDelimiters();

inline bool IsDelimiter(std::string_view delimiters, char c) {
  return delimiters.find(c) != std::string_view::npos;
}

}  // namespace editor
