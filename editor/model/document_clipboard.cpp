/*
 * Implements the document's clipboard commands: copy builds CR LF text from the selection, cut
 * deletes only after a successful copy, and delete and paste go through the journalled edits.
 */
#include "editor/model/document.h"
#include "editor/model/document_change_scope.h"

namespace editor {

namespace {

// A copy of pos inside the text, at its effective column.
EditPos InsideCopy(const EditPos& pos) {
  EditPos copy(pos.Lines(), pos.GetLine(), pos.StoredColumn());
  copy.KeepInside();
  return copy;
}

}  // namespace

CopyResult Document::CopySelection(std::string& text, std::size_t limit) const {
  const EditPos start = InsideCopy(selStart_);
  const EditPos end = InsideCopy(selEnd_);
  if (start == end) return CopyResult::NothingSelected;
  // The selection may have been made backwards, but ClipboardText needs its start first.
  const bool backwards = start > end;
  return ClipboardText(backwards ? end : start, backwards ? start : end, text, limit);
}

CopyResult Document::CutSelection(std::string& text, std::size_t limit) {
  const CopyResult result = CopySelection(text, limit);
  // TooLarge or NothingSelected leaves the text as it is, so nothing is deleted or journalled.
  if (result == CopyResult::Copied) DeleteSelection(true);
  return result;
}

void Document::DeleteSelected() {
  KeepInside();
  if (!HasSelection()) return;
  caret_.FixColumn();
  DeleteSelection(true);
}

void Document::Paste(std::string_view clipboardText) {
  KeepInside();
  caret_.FixColumn();
  InsertText(PastedText(clipboardText), true);
}

}  // namespace editor
