#pragma once

#include <string_view>
#include <vector>

// One gadget of the main control bar: a command button with its picture, or
// a separator when commandId is 0. The picture is the program's drawing
// `icon` (resources/icons/<icon>.svg), or for a standard action the desktop
// theme's icon of the freedesktop name `themeIcon` where one is installed.
// The hint of a button is the string of its id.
struct ControlBarGadget {
  int commandId;
  std::string_view icon;
  std::string_view themeIcon;

  bool IsSeparator() const { return commandId == 0; }
};

// The main window's control bar, left to right: 19 buttons in six groups.
const std::vector<ControlBarGadget>& MainControlBar();
