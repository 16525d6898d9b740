#pragma once

#include <optional>

// The keyboard's lock states, read from the display server.
namespace platform {

struct LockKeyStates {
  bool capsLock = false;
  bool numLock = false;
};

// The lock states as the keyboard shows them now, on X11 (through the display connection the toolkit
// holds); none where the display server gives no way to read them (Wayland, offscreen).
std::optional<LockKeyStates> readLockKeyStates();

}  // namespace platform
