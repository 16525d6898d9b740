#include "editor/model/delimiters.h"
#include "editor/model/document.h"
#include "editor/model/document_change_scope.h"

namespace editor {

SearchResult Document::Search(bool down, bool matchCase, bool wholeWord, std::string_view text) {
  if (text.empty()) return SearchResult::NotSearched;
  caret_.KeepInside();
  caret_.FixColumn();
  if (down ? caret_.AtTextEnd() : caret_.AtTextStart()) return SearchResult::NotSearched;
  ChangeScope scope(*this);
  const std::string delimiters = GetDelimiters();
  // One step off the caret first, so that repeated searches walk from match
  // to match, overlapping ones included.
  EditPos match = caret_;
  match += down ? 1 : -1;
  const bool found = down ? match.FindForward(matchCase, wholeWord, delimiters, text)
                          : match.FindBackward(matchCase, wholeWord, delimiters, text);
  if (!found) {
    CollapseSelectionAtCaret();
    return SearchResult::NotFound;
  }
  caret_ = match;
  selStart_ = match;
  selEnd_ = match;
  selEnd_ += static_cast<int>(text.size());
  MarkCaret();
  return SearchResult::Found;
}

SearchResult Document::ReplaceNext(const SearchOptions& options) {
  ChangeScope scope(*this);
  const SearchResult result = FindNext(options);
  if (result == SearchResult::Found) Replace(options.replaceText);
  return result;
}

int Document::ReplaceAll(const SearchOptions& options) {
  if (options.findText.empty()) return 0;
  ChangeScope scope(*this);
  const std::string delimiters = GetDelimiters();
  EditPos match(lines_);
  int replaced = 0;
  while (match.FindForward(options.matchCase, options.wholeWord, delimiters, options.findText)) {
    caret_ = match;
    selStart_ = match;
    selEnd_ = match;
    selEnd_ += static_cast<int>(options.findText.size());
    Replace(options.replaceText);
    ++replaced;
    // Go on right after the inserted text.
    match = caret_;
  }
  // Nothing found ends like a missed search: the selection collapses at the caret.
  if (replaced == 0) {
    caret_.KeepInside();
    CollapseSelectionAtCaret();
  }
  return replaced;
}

}  // namespace editor
