#pragma once

#include <string>

namespace editor {

// The texts and options of the Find and Replace dialogs.
struct SearchOptions {
  std::string findText{};
  std::string replaceText{};
  bool down = true;
  bool matchCase = true;
  bool wholeWord = false;
};

// Found: the match is selected with the caret at its start.
// NotFound: the caret stayed and the selection is collapsed at it (the window
// sounds the default beep, then the not-found sound).
// NotSearched: the caret is at the end (start) of the text in the search's
// direction, or the find text is empty; nothing changed (only the not-found
// sound follows).
enum class SearchResult { Found, NotFound, NotSearched };

}  // namespace editor
