/*
 * Builds the main window's accelerator table once, on the first call; a command may have two keys,
 * such as Ctrl+Z and Alt+Backspace for undo.
 */
#include "resources/accelerator_table.h"

#include "resources/command_ids.h"

const std::vector<AcceleratorEntry>& MainAccelerators() {
  using namespace cmd;
  static const std::vector<AcceleratorEntry> table = {
      {"Alt+Backspace", kEditUndo}, {"Ctrl+Z", kEditUndo},   {"Shift+Del", kEditCut},  {"Ctrl+X", kEditCut},
      {"Ctrl+Ins", kEditCopy},      {"Ctrl+C", kEditCopy},   {"Shift+Ins", kEditPaste}, {"Ctrl+V", kEditPaste},
      {"Ctrl+Del", kEditClearAll},  {"F3", kEditFindNext},
  };
  return table;
}
