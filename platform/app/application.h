#pragma once

#include <memory>
#include <string>

#include "platform/app/commands.h"

// The application object: owns the toolkit's application and its message loop, sets up the display fonts
// ("Arial" is shown and measured as Liberation Sans, which has the same metrics) and ends every command
// chain as its outermost target.
namespace platform {

class StatusFields;

class Application : public CommandTarget {
 public:
  // argc and argv must outlive the object.
  Application(int& argc, char** argv, std::string name);
  ~Application() override;

  // The one application object, or none.
  static Application* instance();

  const std::string& name() const { return name_; }
  // Runs the message loop until quit; returns the exit code.
  int run();
  void quit(int exitCode = 0);
  // Handles the pending events and returns (for long operations and tests).
  void processEvents();

  // The status fields that document windows report to (the main window's status bar), or none.
  StatusFields* statusFields() const { return statusFields_; }
  void setStatusFields(StatusFields* fields) { statusFields_ = fields; }

 private:
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
  std::string name_;
  StatusFields* statusFields_ = nullptr;
};

// Shows the wait cursor while it lives and restores the previous cursor afterwards.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

enum class BeepKind { Default, Exclamation };
void beep(BeepKind kind);

}  // namespace platform
