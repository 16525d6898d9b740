#include "editor/model/document.h"
#include "editor/model/document_change_scope.h"

namespace editor {

CopyResult Document::CopySelection(std::string& text, std::size_t limit) const {
  if (!HasSelection()) return CopyResult::NothingSelected;
  const bool backwards = selStart_ > selEnd_;
  return ClipboardText(backwards ? selEnd_ : selStart_, backwards ? selStart_ : selEnd_, text, limit);
}

CopyResult Document::CutSelection(std::string& text, std::size_t limit) {
  const CopyResult result = CopySelection(text, limit);
  if (result == CopyResult::Copied) DeleteSelection(true);
  return result;
}

void Document::DeleteSelected() {
  if (!HasSelection()) return;
  caret_.FixColumn();
  DeleteSelection(true);
}

void Document::Paste(std::string_view clipboardText) {
  caret_.FixColumn();
  InsertText(PastedText(clipboardText), true);
}

}  // namespace editor
