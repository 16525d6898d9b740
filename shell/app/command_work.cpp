/*
 * Watches a running command for the progress layer: Run installs this object as the work watcher
 * and makes a Session whose progress window is labelled with the command's menu path. The work
 * calls Watch at intervals. Watch brings the window up once showAfter has passed since showFrom,
 * then updates the elapsed seconds, lets events through and tells whether a stop was asked.
 * ModalChanged restarts the delay when a box or dialog closes. A nested Run saves the outer
 * Session and watcher and restores both when it ends.
 */
#include "shell/app/command_work.h"

#include <optional>
#include <utility>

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
  // With no tab, find returns npos and substr keeps the whole caption. Every '&' is dropped, so
  // "Print Pre&view..." becomes "Print Preview..." and "&Undo\tAlt+BkSp" becomes "Undo".
  for (const char c : caption.substr(0, caption.find('\t'))) {
    if (c != '&') text += c;
  }
  return text;
}

// The path of the item of the id below the popups of `path`: "File > Print...".
std::optional<std::string> MenuPathOf(const std::vector<platform::MenuItem>& items, const std::string& path, int id) {
  // Depth-first in menu order, so the first leaf carrying the id wins, and a popup whose own
  // command equals the id is passed over because it has children.
  for (const platform::MenuItem& item : items) {
    const std::string itemPath = path.empty() ? Shown(item.caption) : path + " > " + Shown(item.caption);
    if (item.command == id && item.items.empty()) return itemPath;
    if (const auto found = MenuPathOf(item.items, itemPath, id)) return found;
  }
  return std::nullopt;
}

// Process-wide values shared by every CommandWork; the static setters swap them and return the old
// value so a test can put it back.
CommandWork::Clock::duration showAfter = CommandWork::kShowAfter;
std::chrono::milliseconds watchInterval = progress::kWatchInterval;

}  // namespace

std::string CommandText(int commandId) {
  if (const auto path = MenuPathOf(MainMenu(), "", commandId)) return *path;
  if (const auto hint = LoadString(commandId); hint && !hint->empty()) return std::string(*hint);
  return tamrixApp::kName;
}

CommandWork::Session::Session(platform::MdiFrame& frame, int commandId, CommandWork& work)
    : progress(std::make_unique<platform::CommandProgress>(frame, CommandText(commandId),
                                                          [&work](bool opened) { work.ModalChanged(opened); })),
      workStart(Clock::now()),
      showFrom(workStart) {}

CommandWork::CommandWork(platform::MdiFrame& frame, UserInterface& ui) : frame_(frame), ui_(ui) {}

CommandWork::~CommandWork() = default;

CommandWork::Clock::duration CommandWork::SetShowAfter(Clock::duration delay) { return std::exchange(showAfter, delay); }

std::chrono::milliseconds CommandWork::SetWatchInterval(std::chrono::milliseconds interval) {
  return std::exchange(watchInterval, interval);
}

bool CommandWork::Working() const { return session_ && session_->progress->shown(); }

bool CommandWork::Run(int commandId, const std::function<bool()>& run) {
  bool stopped = false;
  bool closeAfter = false;
  bool ran = true;
  {
    // The watch ends with the command, however it ends, and the outer
    // command's watch, if any, goes on.
    const struct Watching {
      CommandWork& work;
      std::unique_ptr<Session> outer;
      progress::WorkWatcher* previous;
      // Runs however the block ends, by return or by any exception from run. It puts back the
      // outer session (null when there was none), which was moved out before this run's Session
      // was made, and reinstalls the previous watcher.
      ~Watching() {
        work.session_ = std::move(outer);
        progress::InstallWorkWatcher(previous);
      }
    } watching{*this, std::move(session_), progress::InstallWorkWatcher(this, watchInterval)};
    session_ = std::make_unique<Session>(frame_, commandId, *this);
    try {
      ran = run();
    } catch (const progress::WorkStopped&) {
      stopped = true;
    }
    // Read before the block ends, because the Watching destructor replaces session_ with the outer
    // one.
    closeAfter = session_->closeAfter;
  }
  // Closing wins over the box: AskToStopForClose sets closeAfter together with stop, so the frame
  // closes without "Stopped.". ran stays true after a stop because run never returned.
  if (closeAfter) {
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
  if (yes == 1 && session_) session_->stop = session_->closeAfter = true;
}

bool CommandWork::Watch() {
  if (!session_) return false;
  Session& session = *session_;
  const Clock::time_point now = Clock::now();
  // With showAfter 0 the window comes up at the first watch; with Clock::duration::max() it
  // practically never does.
  if (!session.progress->shown() && now - session.showFrom >= showAfter) {
    session.progress->show();
    session.everShown = true;
  }
  if (session.progress->shown()) {
    // Elapsed time counts from workStart, truncated to whole seconds, so 2.9 s shows as 2.
    session.progress->showElapsed(std::chrono::duration_cast<std::chrono::seconds>(now - session.workStart).count());
    session.progress->processEvents();
  }
  return session.stop || session.progress->stopRequested();
}

void CommandWork::ModalChanged(bool opened) {
  if (opened || !session_) return;
  // The wait for the user is no work: the half second starts afresh, and so
  // does the time shown, as long as nothing was shown yet.
  session_->showFrom = Clock::now();
  // Once the window has been shown, workStart is kept so the displayed time never jumps back; only
  // the delay before the next showing restarts.
  if (!session_->everShown) session_->workStart = session_->showFrom;
}
