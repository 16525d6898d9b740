#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "progress/work_progress.h"

namespace platform {
class CommandProgress;
class MdiFrame;
}  // namespace platform
class UserInterface;

// The watch over the command that runs. Once it has worked about half a
// second, the progress window comes up over the main window with the
// command's menu text; it goes when the command ends or waits for the user
// (a box or dialog), and comes back after another half second of work. A
// command the user stops ends with "Stopped."; closing the main window while
// the progress window is up asks to stop the command first.
class CommandWork : public progress::WorkWatcher {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kShowAfter{500};
  // Sets the work after which the progress window comes up (kShowAfter
  // unless set) and returns the one before. Tests make every command long
  // with 0 and none with Clock::duration::max(), whatever the machine's pace.
  static Clock::duration SetShowAfter(Clock::duration delay);
  // Sets the work between two watches (progress::kWatchInterval unless set)
  // and returns the one before. Tests watch at every boundary with 0, so
  // that a command is watched at each of its vectors, blocks and pages,
  // whatever the machine's pace.
  static std::chrono::milliseconds SetWatchInterval(std::chrono::milliseconds interval);

  CommandWork(platform::MdiFrame& frame, UserInterface& ui);
  ~CommandWork() override;
  CommandWork(const CommandWork&) = delete;
  CommandWork& operator=(const CommandWork&) = delete;

  // Runs the command of the id under watch; returns what run returns. A
  // command run from inside another (Print in the print preview) is watched
  // and stopped on its own, the outer one's watch put back after it.
  bool Run(int commandId, const std::function<bool()>& run);
  // The progress window is up: a command works.
  bool Working() const;
  // The main window is asked to close while a command works: on Yes the
  // command stops and the window closes once it has.
  void AskToStopForClose();

  bool Watch() override;

 private:
  // The watch over one command.
  struct Session {
    Session(platform::MdiFrame& frame, int commandId, CommandWork& work);
    std::unique_ptr<platform::CommandProgress> progress;
    Clock::time_point workStart;
    Clock::time_point showFrom;
    bool everShown = false;
    bool stop = false;
    bool closeAfter = false;
  };
  void ModalChanged(bool opened);

  platform::MdiFrame& frame_;
  UserInterface& ui_;
  std::unique_ptr<Session> session_;
};

// The text a command shows in the progress window: its menu item with the
// whole path from the menu bar down ("Run > Recognition > 3 Neurons, Best"),
// else its hint, else the program's name.
std::string CommandText(int commandId);
