#pragma once

#include <functional>
#include <memory>

#include "platform/app/keys.h"

// The application's message filter: sees key presses and mouse moves before
// any window does, and can consume them; the keys of an open modal dialog or
// message box are the dialog's own.
namespace platform {

struct AppMessage {
  enum class Kind { KeyDown, MouseMove };
  Kind kind = Kind::KeyDown;
  KeyEvent key;         // for KeyDown
  bool inMenu = false;  // the key went to an open menu
};

class MessageFilter {
 public:
  // The filter returns true to consume the message.
  explicit MessageFilter(std::function<bool(const AppMessage&)> filter);
  ~MessageFilter();
  MessageFilter(const MessageFilter&) = delete;
  MessageFilter& operator=(const MessageFilter&) = delete;

  // Whether the key is held down at this moment.
  bool isKeyDown(int key) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Chooses the highlighted item of the open menu, as the Return key does.
void chooseHighlightedMenuItem();
// The context-help cursor over the whole application while on; off restores
// the cursor that was there before.
void setHelpCursor(bool on);
bool helpCursorShown();

}  // namespace platform
