#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/model/edit_pos.h"

namespace editor {

// Copied: the text is ready for the clipboard. TooLarge: the window shows "The
// selected text is too large for the clipboard"; text and clipboard stay as
// they are.
enum class CopyResult { Copied, NothingSelected, TooLarge };

inline constexpr std::size_t kClipboardLimit = 0x3FFFFFFF;

// The text from start to end (start at or before end) with CR LF between
// lines, as the clipboard holds it.
CopyResult ClipboardText(const EditPos& start, const EditPos& end, std::string& text,
                         std::size_t limit = kClipboardLimit);

// Clipboard text as the editor inserts it: CR LF pairs become '\n'; every
// other byte, a lone CR included, is kept.
std::string PastedText(std::string_view clipboardText);

}  // namespace editor
