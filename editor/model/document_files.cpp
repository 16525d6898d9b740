#include "editor/model/document.h"
#include "editor/model/document_change_scope.h"

namespace editor {
namespace {

bool IsPartLoad(LoadResult result) {
  return result == LoadResult::TooManyLines || result == LoadResult::ReadError ||
         result == LoadResult::StoppedAtEndMark;
}

// Reads the file (none for "") into a store of its own, the document untouched. What was read is freed at the
// pace however the read ends, a stop included.
LoadResult ReadInto(const std::string& fileName, LineStore& text, WorkPace& pace) {
  std::vector<std::string> lines;
  try {
    const LoadResult result =
        fileName.empty() ? LoadResult::Loaded : ReadTextFile(fileName, lines, kMaxLoadedLines, pace);
    pace.Piece();
    text.Assign(std::move(lines), pace);
    return result;
  } catch (...) {
    ReleaseLines(lines, pace.PastReturn());
    throw;
  }
}

}  // namespace

void Document::ReplaceText(LineStore& text, bool partFile, WorkPace& pace) {
  try {
    pace.Piece();
    if (view_ != nullptr) view_->PrepareText(text, pace);
  } catch (...) {
    text.Release(pace.PastReturn());
    throw;
  }
  Journal oldJournal;
  {
    ChangeScope scope(*this);
    lines_.Swap(text);
    journal_.Swap(oldJournal);
    partialFile_ = partFile;
    modified_ = false;
    caret_.Set(0, 0);
    CollapseSelectionAtCaret();
    MarkBand(0, lines_.Count(), true);
    replacedPending_ = true;
  }
  WorkPace& freeing = pace.PastReturn();
  freeing.Piece();
  text.Release(freeing);
  oldJournal.Clear(freeing);
}

LoadResult Document::NewFile(const std::string& fileName, WorkPace& pace) {
  LineStore text;
  const LoadResult result = ReadInto(fileName, text, pace);
  std::string name = result == LoadResult::NotOpened ? std::string() : fileName;
  ReplaceText(text, IsPartLoad(result), pace);
  fileName_.swap(name);
  return result;
}

LoadResult Document::Revert(WorkPace& pace) {
  if (fileName_.empty()) return LoadResult::NotOpened;
  LineStore text;
  const LoadResult result = ReadInto(fileName_, text, pace);
  // A file that can no longer be read must not cost the text in the window.
  if (result == LoadResult::NotOpened) return result;
  ReplaceText(text, IsPartLoad(result), pace);
  return result;
}

SaveResult Document::Save(SinkOpener& opener, WorkPace& pace) { return SaveAs(fileName_, opener, pace); }

SaveResult Document::SaveAs(const std::string& fileName, SinkOpener& opener, WorkPace& pace) {
  // Copied first: once the file is written, taking on its name cannot fail.
  std::string name = fileName;
  const SaveResult result = WriteTextFile(name, lines_, opener, pace);
  if (result != SaveResult::Saved) return result;
  fileName_.swap(name);
  partialFile_ = false;
  modified_ = false;
  Journal oldJournal;
  journal_.Swap(oldJournal);
  oldJournal.Clear(pace.PastReturn());
  return result;
}

}  // namespace editor
