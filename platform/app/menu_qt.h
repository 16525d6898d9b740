#pragma once

// Inside the window layer only: toolkit menus built from menu data (for context menus and the frame's
// menu bar).
#include <QMenu>
#include <functional>
#include <vector>

#include "platform/app/menu.h"

namespace platform {

// Where the commands of a menu start: asked when the menu opens and when an item is chosen.
using CommandStart = std::function<CommandTarget*()>;

// Fills a menu with the items; each opening asks the chain for the enabled state of every item, and a
// chosen item runs its command from the chain's start.
void fillMenu(QMenu& menu, const std::vector<MenuItem>& items, const CommandStart& start);

}  // namespace platform
