#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/commands.h"

// Accelerator tables: keys that send a command id. They reach the frame
// before the focused window sees the key.
class QWidget;

namespace platform {

struct Accelerator {
  std::string key;  // "Ctrl+Z", "Alt+Backspace", "Shift+Del", "Ctrl+Ins", "F3", ...
  CommandId command;
};

// Whether the key text names a key the table can hold.
bool isValidAcceleratorKey(const std::string& key);

// Inside the window layer only: makes each key of the table, pressed
// anywhere in the window, call send with its command.
void attachAccelerators(QWidget& window, const std::vector<Accelerator>& table,
                        const std::function<void(CommandId)>& send);

}  // namespace platform
