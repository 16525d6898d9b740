#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/clipboard_text.h"
#include "editor/model/document_view.h"
#include "editor/model/edit_pos.h"
#include "editor/model/journal.h"
#include "editor/model/line_store.h"
#include "editor/model/search.h"
#include "editor/model/text_file.h"

namespace editor {

// The document behind one editor window: its lines, caret, selection, undo
// journal and file state. Every change of the text goes through the edit
// operations below, which record themselves in the journal when asked to and
// report what they changed to the view once per operation.
//
// The selection runs from SelStart() to SelEnd(); equal ends mean nothing is
// selected. Code that sets the selection keeps SelStart() at or before
// SelEnd(). After every edit the selection is empty with both ends at the
// caret.
class Document {
 public:
  Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  void SetView(DocumentView* view) { view_ = view; }

  const LineStore& Lines() const { return lines_; }
  // The text's size in bytes as saved with CR LF line breaks.
  std::uint64_t SavedSize() const { return lines_.SavedSize(); }

  const std::string& FileName() const { return fileName_; }
  bool Modified() const { return modified_; }
  // Only part of the file was loaded; the window asks before Save().
  bool PartialFile() const { return partialFile_; }
  bool Overwrite() const { return overwrite_; }
  void SetOverwrite(bool overwrite) { overwrite_ = overwrite; }

  // Caret and selection; the window moves them with the operations of EditPos.
  EditPos& Caret() { return caret_; }
  EditPos& SelStart() { return selStart_; }
  EditPos& SelEnd() { return selEnd_; }
  const EditPos& Caret() const { return caret_; }
  const EditPos& SelStart() const { return selStart_; }
  const EditPos& SelEnd() const { return selEnd_; }
  bool HasSelection() const { return selStart_ != selEnd_; }
  // Selects the whole text with the caret at its start.
  void SelectAll();

  const Journal& GetJournal() const { return journal_; }
  bool CanUndo() const { return !journal_.Empty(); }

  // Edit primitives; record puts the change into the journal.
  // Deletes the selection, or the character at the caret (at a line end the
  // next line is joined).
  void DeleteSelection(bool record);
  // Deletes the character at the caret or joins the next line; not recorded.
  void DeleteChar();
  // Inserts one character ('\n' splits the line), replacing the selection, or
  // in typeover mode the character under the caret.
  void InsertChar(char c, bool record);
  // Inserts a text with '\n' line breaks, replacing the selection; in typeover
  // mode the characters of its first and last line replace those under the
  // caret.
  void InsertText(std::string_view text, bool record);
  // Replaces a non-empty selection by the text as one undo step; never types
  // over the text after the selection.
  void Replace(std::string_view text);
  void ClearJournal() { journal_.Clear(); }

  // Edit/Undo: reverses the newest action (all entries chained to it).
  void Undo();
  // Edit/Clear All: deletes the whole text as one undo step.
  void ClearAll();

  // The file operations break at the pace; what a break or the memory throws
  // on the way leaves the document as it was (its text, caret, selection,
  // journal, name, modified and part-file state), and its file as it was.
  // Once the document has taken on a new text or has been saved, the old text
  // and journal are freed at the breaks of pace.PastReturn().
  //
  // Starts the document anew: with a name, loads that file (on NotOpened the
  // document is untitled with one empty line); with "" an empty untitled text.
  LoadResult NewFile(const std::string& fileName, WorkPace& pace = Unpaced());
  // File/Revert to Saved: loads FileName() again. When it cannot be opened the
  // document stays as it is.
  LoadResult Revert(WorkPace& pace = Unpaced());
  // File/Save to FileName() (the window asks first when PartialFile() is set).
  SaveResult Save(SinkOpener& opener = StandardSinkOpener(), WorkPace& pace = Unpaced());
  // File/Save As: on success FileName() becomes fileName.
  SaveResult SaveAs(const std::string& fileName, SinkOpener& opener = StandardSinkOpener(),
                    WorkPace& pace = Unpaced());

  // Clipboard commands; the window moves the text to and from the clipboard.
  CopyResult CopySelection(std::string& text, std::size_t limit = kClipboardLimit) const;
  CopyResult CutSelection(std::string& text, std::size_t limit = kClipboardLimit);
  // Edit/Delete: deletes the selection, if any, as one undo step.
  void DeleteSelected();
  // Edit/Paste: inserts clipboard text (CR LF as line breaks) as one undo step.
  void Paste(std::string_view clipboardText);

  // Searches from the caret: down skips a match starting at the caret, up
  // finds only matches ending before it.
  SearchResult Search(bool down, bool matchCase, bool wholeWord, std::string_view text);
  // Find Next.
  SearchResult FindNext(const SearchOptions& options) {
    return Search(options.down, options.matchCase, options.wholeWord, options.findText);
  }
  // Replace: finds the next occurrence in the search direction and replaces it.
  SearchResult ReplaceNext(const SearchOptions& options);
  // Replace All: replaces every occurrence in the whole text from its start,
  // wherever the caret is (no search is needed before it), each as one undo
  // step; the caret ends after the last replacement. Returns how many; with
  // none, nothing changes.
  int ReplaceAll(const SearchOptions& options);

 private:
  friend class JEInsert;
  friend class JEDelete;
  class ChangeScope;

  // Makes the edit, then journals its entry (none when not recorded), so an
  // edit that fails journals nothing.
  template <class Edit>
  void Journalled(std::unique_ptr<JournalEntry> entry, Edit&& edit) {
    if (entry) journal_.Reserve(1);
    edit();
    if (entry) journal_.Push(std::move(entry));
  }
  // The journal entries of the deletion DeleteSelection is about to make.
  std::vector<std::unique_ptr<JournalEntry>> DeletionEntries() const;
  void OverwriteAtCaret(std::string_view text, bool record, bool& chained);
  void InsertPlainText(std::string_view text);
  void CollapseSelectionAtCaret();
  void KeepInside();
  void OrderSelection();
  // The text read takes the place of the whole text, with an empty journal
  // and the caret at the start; the old text is left in `text`.
  void ReplaceText(LineStore& text, bool partFile, WorkPace& pace);

  // The lines first to end - 1 of the text as it is now were changed;
  // linesMoved when lines were inserted or removed.
  void MarkBand(int first, int end, bool linesMoved);
  // The line changed after its first column characters and before its last
  // unchangedTail ones.
  void MarkLine(int line, int column, int unchangedTail);
  void MarkCaret() { caretPending_ = true; }
  void BeginChanges();
  void ReportChanges();
  // Takes back what the failed operation changed: its journal entries are
  // undone, newest first, and caret, selection and modified state are as
  // before it. Each primitive edit either happens whole, with its entry, or
  // not at all, so the text and the journal always agree.
  void RollBack();
  // Undoes the newest journal entry and drops it; whether it was chained to
  // the one before it.
  bool UndoNewest();

  LineStore lines_;
  EditPos caret_{lines_};
  EditPos selStart_{lines_};
  EditPos selEnd_{lines_};
  Journal journal_;
  std::string fileName_;
  bool modified_ = false;
  bool overwrite_ = false;
  bool partialFile_ = false;

  DocumentView* view_ = nullptr;
  int scopeDepth_ = 0;
  int lineCountBefore_ = 1;
  // The state when the outermost operation began.
  int journalSizeBefore_ = 0;
  bool modifiedBefore_ = false;
  EditPos caretBefore_{lines_};
  EditPos selStartBefore_{lines_};
  EditPos selEndBefore_{lines_};
  bool textPending_ = false;
  int pendingFirst_ = 0;
  int pendingUnchangedAfter_ = 0;
  bool pendingMoved_ = false;
  int pendingFirstColumn_ = 0;
  int pendingUnchangedTail_ = 0;
  bool caretPending_ = false;
  bool replacedPending_ = false;
};

}  // namespace editor
