#pragma once

#include "platform/dialogs/dialog_template.h"

// Dialog resources of the parameter dialogs.
namespace dlg {
inline constexpr int kDataFiles = 120;
inline constexpr int kShifter = 132;
inline constexpr int kBreaker = 134;
inline constexpr int kSymmetry = 136;
inline constexpr int kPredict = 140;
inline constexpr int kCounter = 152;
inline constexpr int kAbout = 22000;
// The about dialog's fields: the version line, the legal notice, the special-build note.
inline constexpr int kAboutVersion = 22001;
inline constexpr int kAboutLegalNotice = 22002;
inline constexpr int kAboutSpecialBuild = 22003;
}  // namespace dlg

// The template of a dialog resource; nullptr for an id with none.
const platform::DialogTemplate* FindDialogTemplate(int id);
