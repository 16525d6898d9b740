#pragma once

#include "platform/dialog_template.h"

// Dialog resources of the parameter dialogs.
namespace dlg {
inline constexpr int kDataFiles = 120;
inline constexpr int kShifter = 132;
inline constexpr int kBreaker = 134;
inline constexpr int kSymmetry = 136;
inline constexpr int kPredict = 140;
inline constexpr int kCounter = 152;
}  // namespace dlg

// The template of a dialog resource; nullptr for an id with none.
const platform::DialogTemplate* FindDialogTemplate(int id);
