#include "editor/model/document.h"

#include <algorithm>
#include <memory>

#include "editor/model/document_change_scope.h"
#include "editor/model/text_span.h"

namespace editor {
namespace {

// Deleted text is journalled in pieces of at most this many characters.
constexpr std::size_t kJournalChunk = 32'759;

// How many characters a text inserted in typeover mode types over: each
// character of its first line (the line break included) and of its last line.
std::size_t OverwriteSteps(std::string_view text) {
  const std::size_t firstBreak = text.find('\n');
  if (firstBreak == std::string_view::npos) return text.size();
  return firstBreak + 1 + (text.size() - text.rfind('\n') - 1);
}

}  // namespace

Document::Document() = default;

void Document::BeginChanges() {
  lineCountBefore_ = lines_.Count();
  journalSizeBefore_ = journal_.Size();
  modifiedBefore_ = modified_;
  caretBefore_ = caret_;
  selStartBefore_ = selStart_;
  selEndBefore_ = selEnd_;
}

void Document::RollBack() {
  try {
    while (journal_.Size() > journalSizeBefore_) UndoNewest();
  } catch (...) {
    return;  // what could not be taken back stays, with its entry
  }
  // An undo that failed on its way has taken back entries: its state stands.
  if (journal_.Size() < journalSizeBefore_) return;
  modified_ = modifiedBefore_;
  caret_ = caretBefore_;
  selStart_ = selStartBefore_;
  selEnd_ = selEndBefore_;
  MarkCaret();
}

bool Document::UndoNewest() {
  // The entry leaves the journal once it is undone, so an undo that fails on
  // its way leaves the text and the journal alike.
  const JournalEntry& entry = journal_.Top();
  entry.Undo(*this);
  const bool chained = entry.Chained();
  journal_.Pop();
  return chained;
}

void Document::MarkBand(int first, int end, bool linesMoved) {
  // The lines before the first changed one and the lines after the last one
  // are the same in the text before and after the whole operation, so the
  // bands of its steps add up by keeping the smallest of each.
  const int unchangedAfter = lines_.Count() - end;
  // A band says nothing about the columns of its lines, until MarkLine does.
  pendingFirstColumn_ = pendingUnchangedTail_ = 0;
  if (!textPending_) {
    textPending_ = true;
    pendingFirst_ = first;
    pendingUnchangedAfter_ = unchangedAfter;
    pendingMoved_ = linesMoved;
    return;
  }
  pendingFirst_ = std::min(pendingFirst_, first);
  pendingUnchangedAfter_ = std::min(pendingUnchangedAfter_, unchangedAfter);
  pendingMoved_ = pendingMoved_ || linesMoved;
}

void Document::MarkLine(int line, int column, int unchangedTail) {
  // Steps inside one and the same line keep the first characters and the
  // last ones that none of them changed; any other band keeps no columns.
  const bool sameLine = textPending_ && !pendingMoved_ && pendingFirst_ == line &&
                        pendingUnchangedAfter_ == lines_.Count() - line - 1;
  const bool first = !textPending_;
  const int firstColumn = std::min(pendingFirstColumn_, column);
  const int tail = std::min(pendingUnchangedTail_, unchangedTail);
  MarkBand(line, line + 1, false);
  if (first) {
    pendingFirstColumn_ = column;
    pendingUnchangedTail_ = unchangedTail;
  } else if (sameLine) {
    pendingFirstColumn_ = firstColumn;
    pendingUnchangedTail_ = tail;
  }
}

void Document::ReportChanges() {
  if (!textPending_ && !caretPending_) return;
  DocumentChange change;
  change.text = textPending_;
  change.firstLine = pendingFirst_;
  change.lastLine = pendingMoved_ ? DocumentChange::kToEnd : lines_.Count() - pendingUnchangedAfter_ - 1;
  change.lineCount = lines_.Count();
  change.lineCountBefore = lineCountBefore_;
  change.unchangedAfter = pendingUnchangedAfter_;
  change.firstColumn = pendingFirstColumn_;
  change.unchangedTail = pendingUnchangedTail_;
  change.replaced = replacedPending_;
  change.caret = caretPending_;
  change.caretLine = caret_.GetLine();
  change.caretColumn = caret_.GetColumn();
  textPending_ = caretPending_ = replacedPending_ = false;
  if (view_ != nullptr) view_->DocumentChanged(change);
}

void Document::CollapseSelectionAtCaret() {
  selStart_ = caret_;
  selEnd_ = caret_;
  MarkCaret();
}

void Document::OrderSelection() {
  KeepInside();
  const EditPos start = selStart_;
  const EditPos end = selEnd_;
  const bool swapped = start > end;
  selStart_ = swapped ? end : start;
  selEnd_ = swapped ? start : end;
}

void Document::KeepInside() {
  caret_.KeepInside();
  selStart_.KeepInside();
  selEnd_.KeepInside();
}

void Document::SelectAll() {
  ChangeScope scope(*this);
  selStart_.Set(0, 0);
  selEnd_.ToLineEnd(true);
  caret_ = selStart_;
  MarkCaret();
}

std::vector<std::unique_ptr<JournalEntry>> Document::DeletionEntries() const {
  std::vector<std::unique_ptr<JournalEntry>> entries;
  if (HasSelection()) {
    std::string text;
    TextBetween(selStart_, selEnd_, "\n", text);
    // Every full piece is followed by one more entry, possibly empty, so the
    // number of entries is the same rule for every length.
    std::size_t at = 0;
    bool chained = false;
    for (;; chained = true) {
      const std::size_t length = std::min(kJournalChunk, text.size() - at);
      entries.push_back(std::make_unique<JEDelete>(caret_, text.substr(at, length), chained));
      at += length;
      if (length < kJournalChunk) break;
    }
    return entries;
  }
  if (caret_.AtTextEnd()) return entries;
  const int line = caret_.GetLine();
  const int column = caret_.GetColumn();
  const char deleted = column < lines_.Length(line) ? lines_.At(line, column) : '\n';
  entries.push_back(std::make_unique<JEDelete>(caret_, std::string(1, deleted), false));
  return entries;
}

void Document::DeleteSelection(bool record) {
  ChangeScope scope(*this);
  OrderSelection();
  if (HasSelection()) caret_ = selStart_;
  // The entries are made before the text changes and journalled once it
  // has, so a failure in between leaves the text and the journal alike.
  std::vector<std::unique_ptr<JournalEntry>> entries;
  if (record) {
    entries = DeletionEntries();
    journal_.Reserve(entries.size());
  }
  if (!HasSelection()) {
    DeleteChar();
  } else {
    const int firstLine = selStart_.GetLine();
    const int firstColumn = selStart_.GetColumn();
    const int lastLine = selEnd_.GetLine();
    const int lastColumn = selEnd_.GetColumn();
    if (firstLine == lastLine) {
      lines_.EraseChars(firstLine, firstColumn, lastColumn - firstColumn);
      MarkLine(firstLine, firstColumn, lines_.Length(firstLine) - firstColumn);
    } else {
      const std::string rest(lines_[lastLine].substr(static_cast<std::size_t>(lastColumn)));
      lines_.ReplaceTail(firstLine, firstColumn, rest);
      lines_.EraseLines(firstLine + 1, lastLine - firstLine);
      MarkBand(firstLine, firstLine + 1, true);
    }
    modified_ = true;
    caret_.Set(firstLine, firstColumn);
    CollapseSelectionAtCaret();
  }
  for (auto& entry : entries) journal_.Push(std::move(entry));
}

void Document::DeleteChar() {
  ChangeScope scope(*this);
  caret_.KeepInside();
  const int line = caret_.GetLine();
  const int column = caret_.GetColumn();
  caret_.Set(line, column);
  if (column >= lines_.Length(line)) {
    if (line < lines_.LastLine()) {
      lines_.JoinWithNext(line);
      MarkBand(line, line + 1, true);
      modified_ = true;
    }
  } else {
    lines_.EraseChars(line, column, 1);
    MarkLine(line, column, lines_.Length(line) - column);
    modified_ = true;
  }
  CollapseSelectionAtCaret();
}

void Document::InsertChar(char c, bool record) {
  ChangeScope scope(*this);
  OrderSelection();
  bool chained = false;
  if (HasSelection() || (overwrite_ && !caret_.AtLineEnd())) {
    DeleteSelection(record);
    chained = true;
  }
  Journalled(record ? std::make_unique<JEInsert>(caret_, 1, chained) : nullptr,
             [&] { InsertPlainText(std::string_view(&c, 1)); });
}

void Document::OverwriteAtCaret(std::string_view text, bool record, bool& chained) {
  const int line = caret_.GetLine();
  const int column = caret_.GetColumn();
  const std::size_t available = static_cast<std::size_t>(lines_.Length(line) - column);
  const std::size_t count = std::min(OverwriteSteps(text), available);
  if (count == 0) return;
  // The typed-over characters are journalled, so Undo brings them back.
  auto entry = record ? std::make_unique<JEDelete>(caret_, std::string(lines_.Part(line, column, static_cast<int>(count))),
                                                   chained)
                      : nullptr;
  Journalled(std::move(entry), [&] {
    lines_.EraseChars(line, column, static_cast<int>(count));
    MarkLine(line, column, lines_.Length(line) - column);
  });
  modified_ = true;
  chained = true;
}

void Document::InsertText(std::string_view text, bool record) {
  ChangeScope scope(*this);
  OrderSelection();
  bool chained = false;
  if (HasSelection()) {
    DeleteSelection(record);
    chained = true;
  }
  caret_.FixColumn();
  if (overwrite_) OverwriteAtCaret(text, record, chained);
  Journalled(record ? std::make_unique<JEInsert>(caret_, static_cast<int>(text.size()), chained) : nullptr,
             [&] { InsertPlainText(text); });
}

void Document::InsertPlainText(std::string_view text) {
  const int line = caret_.GetLine();
  const int column = caret_.GetColumn();
  if (!text.empty()) modified_ = true;
  const std::size_t firstBreak = text.find('\n');
  if (firstBreak == std::string_view::npos) {
    lines_.InsertChars(line, column, text);
    MarkLine(line, column, lines_.Length(line) - column - static_cast<int>(text.size()));
    caret_.Set(line, column + static_cast<int>(text.size()));
  } else {
    // The new lines go in with one move of the lines after them. Whatever
    // can fail (memory) comes before the text changes.
    std::vector<std::string> added;
    std::size_t start = firstBreak + 1;
    for (std::size_t next; (next = text.find('\n', start)) != std::string_view::npos; start = next + 1)
      added.emplace_back(text.substr(start, next - start));
    std::string last(text.substr(start));
    const int lastColumn = static_cast<int>(last.size());
    last.reserve(last.size() + static_cast<std::size_t>(lines_.Length(line) - column));
    added.reserve(added.size() + 1);
    lines_.ReserveLines(added.size() + 1);
    last += lines_.ReplaceTail(line, column, text.substr(0, firstBreak));
    added.push_back(std::move(last));
    const int addedCount = static_cast<int>(added.size());
    lines_.InsertLines(line + 1, std::move(added));
    MarkBand(line, line + addedCount + 1, true);
    caret_.Set(line + addedCount, lastColumn);
  }
  CollapseSelectionAtCaret();
}

void Document::Replace(std::string_view text) {
  KeepInside();
  if (!HasSelection()) return;
  ChangeScope scope(*this);
  // A replacement takes the place of the selection only, whatever the mode.
  const bool overwrite = overwrite_;
  overwrite_ = false;
  InsertText(text, true);
  overwrite_ = overwrite;
}

void Document::Undo() {
  if (journal_.Empty()) return;
  ChangeScope scope(*this);
  KeepInside();
  caret_.FixColumn();
  for (bool chained = true; chained && !journal_.Empty();) chained = UndoNewest();
  if (journal_.Empty()) modified_ = false;
  MarkCaret();
}

void JEInsert::Undo(Document& document) const {
  document.caret_ = Pos();
  document.selStart_ = Pos();
  document.selEnd_ = Pos();
  document.selEnd_ += Count();
  if (Count() > 0) document.DeleteSelection(false);
  document.caret_ = Pos();
  document.CollapseSelectionAtCaret();
}

void JEDelete::Undo(Document& document) const {
  document.caret_ = Pos();
  document.selStart_ = Pos();
  document.selEnd_ = Pos();
  const bool overwrite = document.overwrite_;
  document.overwrite_ = false;
  document.InsertText(Text(), false);
  document.overwrite_ = overwrite;
  document.caret_ = Pos();
  document.CollapseSelectionAtCaret();
}

void Document::ClearAll() {
  ChangeScope scope(*this);
  KeepInside();
  caret_.FixColumn();
  selStart_.Set(0, 0);
  selEnd_.ToLineEnd(true);
  caret_ = selStart_;
  DeleteSelection(true);
}

}  // namespace editor
