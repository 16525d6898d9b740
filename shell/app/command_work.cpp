#include "shell/app/command_work.h"

#include <optional>

#include "platform/dialogs/command_progress.h"
#include "platform/windows/mdi_frame.h"
#include "resources/main_menu.h"
#include "resources/string_table.h"
#include "shell/app/application_services.h"
#include "shell/app/message_table.h"
#include "shell/app/tamrix_app.h"

namespace {

// A caption as shown: without its mnemonic mark and its accelerator.
std::string Shown(const std::string& caption) {
  std::string text;
  for (const char c : caption.substr(0, caption.find('\t'))) {
    if (c != '&') text += c;
  }
  return text;
}

std::optional<std::string> MenuPathOf(const std::vector<platform::MenuItem>& items, const std::string& popup, int id) {
  for (const platform::MenuItem& item : items) {
    if (item.command == id && item.items.empty()) return Shown(popup) + " > " + Shown(item.caption);
    if (const auto found = MenuPathOf(item.items, item.caption, id)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::string CommandText(int commandId) {
  if (const auto path = MenuPathOf(MainMenu(), "", commandId)) return *path;
  if (const auto hint = LoadString(commandId); hint && !hint->empty()) return std::string(*hint);
  return tamrixApp::kName;
}

CommandWork::CommandWork(platform::MdiFrame& frame, UserInterface& ui) : frame_(frame), ui_(ui) {}

CommandWork::~CommandWork() = default;

bool CommandWork::Working() const { return progress_ && progress_->shown(); }

bool CommandWork::Run(int commandId, const std::function<bool()>& run) {
  if (progress_) return run();
  stop_ = closeAfter_ = everShown_ = false;
  workStart_ = showFrom_ = Clock::now();
  bool stopped = false;
  bool ran = true;
  {
    progress_ = std::make_unique<platform::CommandProgress>(frame_, CommandText(commandId),
                                                            [this](bool opened) { ModalChanged(opened); });
    // The watch ends with the command, however it ends.
    const struct Watching {
      CommandWork& work;
      progress::WorkWatcher* previous = progress::InstallWorkWatcher(&work);
      ~Watching() {
        progress::InstallWorkWatcher(previous);
        work.progress_.reset();
      }
    } watching{*this};
    try {
      ran = run();
    } catch (const progress::WorkStopped&) {
      stopped = true;
    }
  }
  if (closeAfter_) {
    frame_.close();
  } else if (stopped) {
    ui_.ShowBox(std::string(kInformationCaption), "Stopped.", UserInterface::Buttons::Ok,
                UserInterface::Icon::Information);
  }
  return ran;
}

void CommandWork::AskToStopForClose() {
  const int yes = ui_.ShowBox(tamrixApp::kName, "A command is still running.\nStop it and close the program?",
                              UserInterface::Buttons::YesNo, UserInterface::Icon::Question);
  if (yes == 1) stop_ = closeAfter_ = true;
}

bool CommandWork::Watch() {
  if (!progress_) return false;
  const Clock::time_point now = Clock::now();
  if (!progress_->shown() && now - showFrom_ >= kShowAfter) {
    progress_->show();
    everShown_ = true;
  }
  if (progress_->shown()) {
    progress_->showElapsed(std::chrono::duration_cast<std::chrono::seconds>(now - workStart_).count());
    progress_->processEvents();
  }
  return stop_ || progress_->stopRequested();
}

void CommandWork::ModalChanged(bool opened) {
  if (opened) return;
  // The wait for the user is no work: the half second starts afresh, and so
  // does the time shown, as long as nothing was shown yet.
  showFrom_ = Clock::now();
  if (!everShown_) workStart_ = showFrom_;
}
