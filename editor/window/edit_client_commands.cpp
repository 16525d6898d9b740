/*
 * Registers the editor window's commands, each with an action and a test of whether it is enabled,
 * and carries out the clipboard, undo and clear actions on the document. Cut, copy and paste go
 * through the platform clipboard, and cut deletes only after CopyToClipboard reports success. Find
 * and Replace are enabled unless a dialog of their own kind is already open, while Find Next needs
 * some dialog open. Each action that changes the text scrolls the caret into view afterwards.
 */
#include "editor/window/command_ids.h"
#include "editor/window/edit_client.h"
#include "platform/app/application.h"
#include "platform/paint/clipboard.h"
#include "platform/dialogs/message_box.h"

namespace editor {

void TEditClient::AddCommands() {
  const auto always = platform::CommandTarget::Enabler();
  const auto selection = [this] { return document_.HasSelection(); };
  addCommand(command::FileSave, [this] { CmFileSave(); },
             [this] { return document_.Modified() && !document_.FileName().empty(); });
  addCommand(command::FileSaveAs, [this] { CmFileSaveAs(); }, always);
  addCommand(command::FileClose, [this] { CmFileClose(); }, always);
  addCommand(command::EditUndo, [this] { CmEditUndo(); }, [this] { return document_.CanUndo(); });
  addCommand(command::EditCut, [this] { CmEditCut(); }, selection);
  addCommand(command::EditCopy, [this] { CmEditCopy(); }, selection);
  addCommand(command::EditPaste, [this] { CmEditPaste(); }, [] { return platform::clipboardHasText(); });
  addCommand(command::EditDelete, [this] { CmEditDelete(); }, selection);
  addCommand(command::EditClear, [this] { CmEditClear(); }, always);
  using Kind = platform::FindReplaceDialog::Kind;
  addCommand(command::EditFind, [this] { CmEditFind(); },
             [this] { return !searchDialog_ || searchDialog_->kind() == Kind::Replace; });
  addCommand(command::EditReplace, [this] { CmEditReplace(); },
             [this] { return !searchDialog_ || searchDialog_->kind() == Kind::Find; });
  addCommand(command::EditFindNext, [this] { CmEditFindNext(); }, [this] { return searchDialog_ != nullptr; });
}

// Returns true only when the selection was copied and the clipboard accepted it; an empty
// selection returns false silently, and a too-large one returns false after a message.
bool TEditClient::CopyToClipboard() {
  std::string text;
  switch (document_.CopySelection(text)) {
    case CopyResult::Copied: return platform::setClipboardText(text);
    case CopyResult::TooLarge:
      platform::showMessage(this, "The selected text is too large for the clipboard", "Space Error",
                            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
      return false;
    case CopyResult::NothingSelected: break;
  }
  return false;
}

void TEditClient::CmEditCopy() { CopyToClipboard(); }

// The text goes only when the clipboard took it.
void TEditClient::CmEditCut() {
  if (!CopyToClipboard()) return;
  document_.DeleteSelected();
  ScrollToCaret();
}

void TEditClient::CmEditDelete() {
  if (!document_.HasSelection()) return;
  document_.DeleteSelected();
  ScrollToCaret();
}

void TEditClient::CmEditPaste() {
  if (!platform::clipboardHasText()) return;
  const std::optional<std::string> text = platform::clipboardText();
  if (!text) {
    platform::showMessage(this, "Can't get clipboard data", "Clipboard Error", platform::MessageButtons::Ok,
                          platform::MessageIcon::Exclamation);
    return;
  }
  document_.Paste(*text);
  ScrollToCaret();
}

void TEditClient::CmEditUndo() {
  if (!document_.CanUndo()) return;
  platform::WaitCursor wait;
  document_.Undo();
  ScrollToCaret();
  invalidate();
}

void TEditClient::CmEditClear() {
  document_.ClearAll();
  ScrollToCaret();
  invalidate();
}

}  // namespace editor
