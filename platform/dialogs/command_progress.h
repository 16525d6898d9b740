#pragma once

#include <functional>
#include <memory>
#include <string>

// What the user sees of one long command: a progress window over the main window with the command's text,
// the time it has run, a busy cursor and "Stop" (Escape and closing the window stop too; Return and Space
// do not). While the command runs, before its window shows as well, input reaches only the progress window
// and the boxes above it, and no key passes to the application's own key handling; every window keeps
// painting whenever the command lets the pending events through.
namespace platform {

class MdiFrame;

class CommandProgress {
 public:
  // onModal is told true when a box or dialog comes up over the main window (the command waits for the
  // user) and false when it is gone.
  CommandProgress(MdiFrame& frame, std::string text, std::function<void(bool opened)> onModal);
  ~CommandProgress();
  CommandProgress(const CommandProgress&) = delete;
  CommandProgress& operator=(const CommandProgress&) = delete;

  void show();
  bool shown() const;
  // The time the command has run, in whole seconds.
  void showElapsed(long long seconds);
  // Handles the pending events: painting, timers, the progress window's own input.
  void processEvents();
  // Stop was chosen (the button, Escape, or closing the window).
  bool stopRequested() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// "Elapsed time: 1:05", hours in front from the first hour on.
std::string ElapsedText(long long seconds);

}  // namespace platform
