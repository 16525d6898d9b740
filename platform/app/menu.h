#pragma once

#include <string>
#include <vector>

#include "platform/app/commands.h"
#include "platform/paint/geometry.h"

// Menus as data: a tree of {caption, command id}. An item with sub-items is a popup; an item with neither
// caption nor id is a separator. Items are enabled by asking the command chain when the menu opens, and a
// chosen item's command travels the normal command route.
namespace platform {

class Window;

struct MenuItem {
  MenuItem() = default;
  MenuItem(std::string itemCaption, CommandId itemCommand) : caption(std::move(itemCaption)), command(itemCommand) {}
  MenuItem(std::string popupCaption, std::vector<MenuItem> popupItems)
      : caption(std::move(popupCaption)), items(std::move(popupItems)) {}

  std::string caption;  // '&' marks the mnemonic
  CommandId command = 0;
  std::vector<MenuItem> items;

  static MenuItem separator() { return {}; }
  bool isSeparator() const { return caption.empty() && command == 0 && items.empty(); }
};

// Shows a context menu at a client point of the window; the commands start at the window's target.
void trackPopupMenu(Window& owner, const std::vector<MenuItem>& items, Point clientPoint);

}  // namespace platform
