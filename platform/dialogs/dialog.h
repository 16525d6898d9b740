#pragma once

#include "platform/dialogs/dialog_template.h"

// Modal dialogs built from templates.
namespace platform {

// Runs the dialog modally, without owner (the whole application waits): the
// transferred controls show the buffer's texts and states, and OK copies
// them back; Cancel, Escape and the close button copy nothing. Every
// control's object name is "control-<id>". A text that the template's width
// would cut gets the room it needs in the dialog's font, and the dialog
// grows by as much. Returns true for OK.
bool runModalDialog(const DialogTemplate& dialog, const DialogTransfer& transfer);

}  // namespace platform
