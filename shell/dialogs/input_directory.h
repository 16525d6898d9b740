#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The current directory as the Directory Input of a prediction uses it.

// The most input files one directory run lists.
inline constexpr std::size_t kMaxInputFiles = 2000;

// The current directory's path as it stands, cut to 249 characters;
// nothing when it cannot be read.
std::optional<std::string> CurrentDirectoryText();

// The entries of the current directory whose names end in ".txt" (in any
// case; hidden entries are not listed), in the directory's order, that are
// regular files and pass the test (0), at most kMaxInputFiles of them. The
// test is given each name in turn.
std::vector<std::string> ListInputFiles(const std::function<int(const std::string& name)>& test);
