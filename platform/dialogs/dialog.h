#pragma once

#include "platform/dialogs/dialog_template.h"

// Modal dialogs built from templates.
namespace platform {

// Runs the dialog modally, without owner (the whole application waits): the
// transferred controls show the buffer's texts and states, and OK copies
// them back; Cancel, Escape and the close button copy nothing. Every
// control's object name is "control-<id>". Returns true for OK.
bool runModalDialog(const DialogTemplate& dialog, const DialogTransfer& transfer);

}  // namespace platform
