#include "help_cursor_state.h"

#include "platform/app/message_filter.h"

std::string HelpCursorLeftOn() {
  if (!platform::helpCursorShown()) return std::string();
  platform::setHelpCursor(false);
  return "context help on (the help cursor shown)";
}
