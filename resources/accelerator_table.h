#pragma once

#include <string_view>
#include <vector>

// One accelerator: a key in the portable text form ("Ctrl+Z", "Shift+Del",
// "F3") and the command it sends.
struct AcceleratorEntry {
  std::string_view key;
  int commandId;
};

// Accelerator table 100 of the main window.
const std::vector<AcceleratorEntry>& MainAccelerators();
