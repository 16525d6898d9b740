#pragma once

#include <cstdint>
#include <string>

// The data of the File/Open dialog: its flags, its filter and the current
// file name, which is also the name a new document window opens.
struct OpenSaveData {
  // Hide the read-only box, the file must exist, ask before overwriting.
  static constexpr std::uint32_t kOpenFlags = 0x1006;

  std::uint32_t Flags = 0;
  std::string Filter;
  std::string FileName;
};
