#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text of the editor's benches: ordinary lines with a tab, each of 36 to 75 characters and its CR LF.

// Line i: "Line 7: lorem ipsum ...".
inline std::string OrdinaryLine(int i) {
  return "Line " + std::to_string(i) + ": lorem ipsum dolor\tsit amet, " +
         std::string(static_cast<std::size_t>(i % 40), 'x') + "\r\n";
}

// Ordinary lines up to at least `bytes`, or `lines` of them.
inline std::string OrdinaryText(std::uint64_t bytes, int lines) {
  std::string text;
  for (int i = 0; text.size() < bytes || i < lines; ++i) text += OrdinaryLine(i);
  return text;
}
