#pragma once

#include <optional>
#include <string>

// The system clipboard in plain-text format. Texts are 8-bit (Latin-1) and keep their line breaks as given.
namespace platform {

bool clipboardHasText();
// Replaces the clipboard's contents; false when there is no clipboard to write.
bool setClipboardText(const std::string& text);
// The clipboard's text, or none when it holds no text.
std::optional<std::string> clipboardText();

}  // namespace platform
