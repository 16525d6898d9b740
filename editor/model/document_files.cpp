#include "editor/model/document.h"
#include "editor/model/document_change_scope.h"

namespace editor {
namespace {

bool IsPartLoad(LoadResult result) {
  return result == LoadResult::TooManyLines || result == LoadResult::ReadError ||
         result == LoadResult::StoppedAtEndMark;
}

}  // namespace

void Document::ResetText(std::vector<std::string>&& lines) {
  lines_.Assign(std::move(lines));
  journal_.Clear();
  modified_ = false;
  caret_.Set(0, 0);
  CollapseSelectionAtCaret();
  MarkBand(0, lines_.Count(), true);
}

LoadResult Document::NewFile(const std::string& fileName, const ReadPace& pace) {
  ChangeScope scope(*this);
  std::vector<std::string> lines;
  const LoadResult result =
      fileName.empty() ? LoadResult::Loaded : ReadTextFile(fileName, lines, kMaxLoadedLines, pace);
  fileName_ = result == LoadResult::NotOpened ? std::string() : fileName;
  partialFile_ = IsPartLoad(result);
  ResetText(std::move(lines));
  return result;
}

LoadResult Document::Revert() {
  std::vector<std::string> lines;
  const LoadResult result = fileName_.empty() ? LoadResult::NotOpened : ReadTextFile(fileName_, lines);
  // A file that can no longer be read must not cost the text in the window.
  if (result == LoadResult::NotOpened) return result;
  ChangeScope scope(*this);
  partialFile_ = IsPartLoad(result);
  ResetText(std::move(lines));
  return result;
}

SaveResult Document::Save(SinkOpener& opener) { return SaveAs(fileName_, opener); }

SaveResult Document::SaveAs(const std::string& fileName, SinkOpener& opener) {
  const SaveResult result = WriteTextFile(fileName, lines_, opener);
  if (result != SaveResult::Saved) return result;
  fileName_ = fileName;
  partialFile_ = false;
  modified_ = false;
  journal_.Clear();
  return result;
}

}  // namespace editor
