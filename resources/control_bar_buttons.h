#pragma once

#include <string_view>
#include <vector>

// One gadget of the main control bar: a command button with its glyph text
// (the picture on the button), or a separator when commandId is 0. The hint
// of a button is the string of its id.
struct ControlBarGadget {
  int commandId;
  std::string_view glyph;

  bool IsSeparator() const { return commandId == 0; }
};

// The main window's control bar, left to right: 19 buttons in six groups.
const std::vector<ControlBarGadget>& MainControlBar();
