/*
 * Reads the current directory for the prediction's directory input: its path, cut to the
 * edit-control limit, and the .txt regular files in it that the caller's test accepts.
 */
#include "shell/dialogs/input_directory.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/dialogs/dialog_template.h"

namespace fs = std::filesystem;

namespace {

bool HasTxtExtension(const std::string& name) {
  constexpr std::string_view extension = ".txt";
  if (name.size() < extension.size()) return false;
  // Compares each name character, lowered, against the lower-case extension, so "DATA.TXT" and
  // "data.Txt" both match.
  return std::equal(extension.begin(), extension.end(), name.end() - extension.size(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::optional<std::string> CurrentDirectoryText() {
  std::error_code error;
  std::string path = fs::current_path(error).string();
  if (error) return std::nullopt;
  if (path.size() > platform::kEditTextLimit) path.resize(platform::kEditTextLimit);
  return path;
}

std::vector<std::string> ListInputFiles(const std::function<int(const std::string& name)>& test) {
  std::vector<std::string> listed;
  std::error_code error;
  // A failure to open or advance the iteration ends the loop without an error, returning the names
  // listed so far.
  for (fs::directory_iterator entry(".", error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.front() == '.' || !HasTxtExtension(name)) continue;
    std::error_code statusError;
    if (!entry->is_regular_file(statusError)) continue;
    // The test runs only for visible .txt regular files; a result of 0 accepts the name.
    if (test(name) == 0) listed.push_back(name);
    if (listed.size() == kMaxInputFiles) break;
  }
  return listed;
}
