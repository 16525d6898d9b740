#pragma once

#include <memory>
#include <string>

#include "platform/commands.h"

// The tool bar at the top of a frame: command buttons with a glyph each,
// and separators. A button sends its command like a menu item, shows its
// hint while the mouse is on it and is enabled while its command is.
namespace platform {

class MdiFrame;

class ControlBar {
 public:
  explicit ControlBar(MdiFrame& frame);
  ~ControlBar();

  // Buttons start disabled, until the next update of the command states.
  void addButton(CommandId id, const std::string& glyph);
  void addSeparator(int widthInPixels);
  void updateStates();

  int buttonCount() const;
  CommandId buttonCommand(int index) const;
  bool buttonEnabled(int index) const;
  // Clicks the button as the mouse does.
  void click(int index);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
