#pragma once

#include "platform/dialogs/dialog_template.h"
#include "platform/app/version_info.h"

class UserInterface;

// The about dialog as the version data fill it: the version line reads the product name, "Version" and
// the product version; the legal notice and the special-build note fill their fields. Without a value a
// field keeps its resource text.
platform::DialogTemplate AboutDialog(const platform::ProjectRCVersion& version);

// Help/About: the about dialog of the program's own version data.
void CmHelpAbout(UserInterface& ui);
