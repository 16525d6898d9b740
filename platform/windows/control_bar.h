#pragma once

#include <memory>
#include <string>

#include "platform/app/commands.h"

// The tool bar at the top of a frame: command buttons with a picture each,
// and separators. A button sends its command like a menu item, shows its
// hint in the status bar while the mouse is on it and as its tooltip, and
// is enabled while its command is.
namespace platform {

class MdiFrame;

class ControlBar {
 public:
  explicit ControlBar(MdiFrame& frame);
  ~ControlBar();

  // Buttons start disabled, until the next update of the command states.
  // The picture is the program's drawing `icon`, or the desktop theme's
  // icon `themeIcon` when one is named and installed (see ProgramIcon); the
  // tooltip is the frame's hint of the command.
  void addButton(CommandId id, const std::string& icon, const std::string& themeIcon = {});
  void addSeparator(int widthInPixels);
  // Enables each button as its command is, and lets a button that the mouse has left drop its hover look.
  void updateStates();

  int buttonCount() const;
  CommandId buttonCommand(int index) const;
  bool buttonEnabled(int index) const;
  // Whether the button's picture draws something at the bar's icon size.
  bool buttonHasPicture(int index) const;
  std::string buttonToolTip(int index) const;
  // Clicks the button as the mouse does.
  void click(int index);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
