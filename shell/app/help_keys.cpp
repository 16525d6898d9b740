#include "platform/app/keys.h"
#include "platform/windows/help_viewer.h"
#include "shell/app/tamrix_app.h"

bool tamrixApp::ShowHelp(platform::HelpRequest request, int contextId) {
  return frame_ && platform::requestHelp(*frame_, kHelpFile, request, contextId);
}

void tamrixApp::EndContextHelp() {
  ContextHelpMode = false;
  platform::setHelpCursor(false);
}

bool tamrixApp::ProcessCommand(int commandId) {
  // In context-help mode, or while F1 is held, a command shows its topic
  // instead of running.
  if (!ContextHelpMode && !(messageFilter_ && messageFilter_->isKeyDown(platform::key::F1))) return false;
  EndContextHelp();
  ShowHelp(platform::HelpRequest::Context, commandId);
  return true;
}

bool tamrixApp::ProcessAppMsg(const platform::AppMessage& message) {
  using Kind = platform::AppMessage::Kind;
  if (message.kind == Kind::MouseMove) return ContextHelpMode;  // the windows do not see them in the mode
  const platform::KeyEvent& key = message.key;
  if (key.key == platform::key::F1) {
    if (message.inMenu) {
      // F1 on an open menu: the highlighted item opens its topic.
      ContextHelpMode = true;
      platform::chooseHighlightedMenuItem();
    } else if (key.modifiers.shift) {
      ContextHelpMode = true;
      platform::setHelpCursor(true);
    } else {
      ShowHelp(platform::HelpRequest::Contents);
    }
    return true;
  }
  if (key.key == platform::key::Escape && ContextHelpMode) {
    EndContextHelp();
    return true;
  }
  return false;
}

void tamrixApp::CmHelpContents() { HelpUsed = ShowHelp(platform::HelpRequest::Contents); }

void tamrixApp::CmHelpUsing() { HelpUsed = ShowHelp(platform::HelpRequest::HelpOnHelp); }

bool tamrixApp::CanClose() {
  if (HelpUsed) ShowHelp(platform::HelpRequest::Quit);
  return true;
}
