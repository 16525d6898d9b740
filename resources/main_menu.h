#pragma once

#include <string>
#include <vector>

// One entry of a menu tree: a popup (with items), a command (with its id) or
// a separator (neither). The Window popup also lists the open documents.
struct MenuEntry {
  std::string caption;
  int commandId = 0;
  std::vector<MenuEntry> items;
  bool windowList = false;

  bool IsSeparator() const { return caption.empty() && commandId == 0 && items.empty(); }
  bool IsPopup() const { return !items.empty(); }
};

// Menu 100 of the main window: the popups of the menu bar in order.
const std::vector<MenuEntry>& MainMenu();
