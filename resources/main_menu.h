#pragma once

#include <vector>

#include "platform/app/menu.h"

// Menu 100 of the main window: the popups of the menu bar in order.
const std::vector<platform::MenuItem>& MainMenu();

// The popup that also lists the open documents.
inline constexpr int kWindowMenuIndex = 13;
