#pragma once

#include <optional>
#include <string>

#include "platform/paint/font.h"

// The common Open, Save As and Font dialogs. Filters are written as "Name (*.ext)|*.ext|Other|*.o|":
// pairs of a description and a pattern, each ended by '|'; the first pair is preselected.
namespace platform {

class Window;

// The chosen existing file, or none when cancelled.
std::optional<std::string> chooseFileToOpen(Window* owner, const std::string& filter,
                                            const std::string& caption = "Open");
// The chosen name (new or existing; replacing an existing file is confirmed first), or none.
std::optional<std::string> chooseFileToSave(Window* owner, const std::string& filter,
                                            const std::string& caption = "Save As");
// The chosen font, starting from initial, or none when cancelled.
std::optional<FontSpec> chooseFont(Window* owner, const FontSpec& initial);

}  // namespace platform
