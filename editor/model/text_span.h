#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/model/edit_pos.h"

namespace editor {

// Puts the text from start to end (start at or before end) into text, with
// lineBreak at every line end it crosses. Returns false, leaving text as it
// was, when the text has reached limit characters after a whole line.
bool TextBetween(const EditPos& start, const EditPos& end, std::string_view lineBreak, std::string& text,
                 std::size_t limit = std::string::npos);

}  // namespace editor
