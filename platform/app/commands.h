#pragma once

#include <functional>
#include <map>

// Command routing: every menu item, accelerator, tool button and context-menu item sends a command id.
// The id travels from the focused target out through its parents (document window, MDI client, frame,
// application); the first target with a handler for the id answers it and its enabler decides whether the
// command is available. A command that no target on the chain handles is disabled.
namespace platform {

using CommandId = int;

class CommandTarget {
 public:
  using Handler = std::function<void()>;
  using Enabler = std::function<bool()>;

  CommandTarget();
  virtual ~CommandTarget();
  CommandTarget(const CommandTarget&) = delete;
  CommandTarget& operator=(const CommandTarget&) = delete;

  // Binds a handler to an id; without an enabler the command is always enabled.
  void addCommand(CommandId id, Handler handler, Enabler enabler = {});
  void removeCommand(CommandId id);
  bool handlesCommand(CommandId id) const;

  // The next target on the chain. An explicit parent wins; otherwise the target of the nearest enclosing
  // window that has one; the application object ends every chain.
  void setCommandParent(CommandTarget* parent);
  CommandTarget* commandParent() const;

  // The first target from here outward that handles the id, or none.
  CommandTarget* findCommandHandler(CommandId id);
  // Whether the command is available when sent from this target.
  bool commandEnabled(CommandId id);
  // Runs the command from this target when it is handled and enabled; returns whether it ran.
  bool runCommand(CommandId id);

 private:
  struct Entry {
    Handler handler;
    Enabler enabler;
  };
  std::map<CommandId, Entry> entries_;
  CommandTarget* parent_ = nullptr;
};

// The target where commands start now: the focused window's target, else the active window's, else the
// application object's (or none before it exists).
CommandTarget* focusedCommandTarget();
bool commandEnabled(CommandId id);  // from the focused target
bool runCommand(CommandId id);      // from the focused target

}  // namespace platform
