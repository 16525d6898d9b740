#include "editor/window/edit_client.h"
#include "platform/app/application.h"

namespace editor {

using platform::FindReplaceDialog;
namespace find_flag = platform::find_flag;

void TEditClient::OpenSearchDialog(FindReplaceDialog::Kind kind) {
  document_.Caret().FixColumn();
  if (searchDialog_ && searchDialog_->kind() == kind) {
    searchDialog_->activate();
    return;
  }
  // At most one of the two dialogs is open; closing one reports its end.
  if (searchDialog_) searchDialog_->close();
  searchDialog_.reset();
  searchDialog_ = std::make_unique<FindReplaceDialog>(*this, kind, searchData_, [this](unsigned flags) {
    searchData_.flags = flags;
    DoSearch();
  });
}

void TEditClient::CmEditFind() { OpenSearchDialog(FindReplaceDialog::Kind::Find); }

void TEditClient::CmEditReplace() { OpenSearchDialog(FindReplaceDialog::Kind::Replace); }

void TEditClient::CmEditFindNext() {
  if (!searchDialog_) return;
  document_.Caret().FixColumn();
  searchData_.flags = searchDialog_->currentFlags() | find_flag::FindNext;
  DoSearch();
}

void TEditClient::DoSearch() {
  const unsigned flags = searchData_.flags;
  if ((flags & find_flag::DialogTerm) != 0) {
    searchDialog_.reset();
    return;
  }
  if ((flags & (find_flag::FindNext | find_flag::Replace | find_flag::ReplaceAll)) == 0) return;
  platform::WaitCursor wait;
  SearchOptions options;
  options.findText = searchData_.findText;
  options.replaceText = searchData_.replaceText;
  options.down = (flags & find_flag::Down) != 0;
  options.matchCase = (flags & find_flag::MatchCase) != 0;
  options.wholeWord = (flags & find_flag::WholeWord) != 0;
  if ((flags & find_flag::ReplaceAll) != 0) {
    // Every occurrence in the whole text, wherever the caret stands.
    const int replaced = document_.ReplaceAll(options);
    // The end of the run sounds the default beep; finding nothing at all, the not-found sound too.
    platform::beep(platform::BeepKind::Default);
    if (replaced == 0) platform::beep(platform::BeepKind::Exclamation);
  } else {
    const SearchResult found = document_.FindNext(options);
    if (found == SearchResult::Found && (flags & find_flag::Replace) != 0) document_.Replace(options.replaceText);
    // A miss sounds the default beep, then the not-found sound.
    if (found == SearchResult::NotFound) platform::beep(platform::BeepKind::Default);
    if (found != SearchResult::Found) platform::beep(platform::BeepKind::Exclamation);
  }
  ScrollToCaret();
  invalidate(false);
}

}  // namespace editor
