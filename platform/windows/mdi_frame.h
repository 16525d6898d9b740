#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/accelerators.h"
#include "platform/app/commands.h"
#include "platform/windows/file_drop.h"
#include "platform/app/menu.h"

// The main window of a multiple-document program: a frame with a menu bar,
// a control bar, a status bar and the MDI client, whose child frames each
// host one document window.
//
// Commands of the menu, the accelerators and the control bar start at the
// active document's window and travel out through its child frame, the MDI
// client, the frame and the application; with no document they start at the
// MDI client. Ctrl+F4 closes the active child after its document's close
// query.
namespace platform {

class ControlBar;
class MdiClient;
class StatusBar;
class Window;

class MdiChild : public CommandTarget {
 public:
  std::string title() const;
  // The hosted document window; none once it is gone.
  Window* client() const;
  bool isMaximized() const;
  void setMaximized(bool maximized);
  // Closes the child after the document's close query; returns whether it closed.
  bool close();

  struct Impl;
  explicit MdiChild(std::unique_ptr<Impl> impl);
  ~MdiChild() override;

 private:
  std::unique_ptr<Impl> impl_;
};

class MdiClient : public CommandTarget {
 public:
  // A new child frame titled so, hosting the window (which it then owns),
  // shown maximised or normal.
  MdiChild& addChild(const std::string& title, Window* document, bool maximized);
  MdiChild* activeChild() const;
  std::vector<MdiChild*> children() const;  // in creation order

  void cascade();
  void tile();
  void arrangeIcons();
  // Asks every document whether it may close, in creation order, and closes
  // them all when each agrees; the first that refuses (its question was
  // cancelled) keeps every document open. Returns whether all closed.
  bool closeAll();
  // Its two halves: the questions, true when every document agreed; then
  // the closing, which asks no document again, true when all closed.
  bool askToCloseAll();
  bool closeAllAsked();
  // Called when a close leaves no child frame open (not when the frame
  // itself goes with its children).
  void setLastChildClosedHandler(std::function<void()> handler);
  // The colour behind the children.
  void setBackground(int red, int green, int blue);

  struct Impl;
  explicit MdiClient(std::unique_ptr<Impl> impl);
  ~MdiClient() override;

 private:
  std::unique_ptr<Impl> impl_;
};

class MdiFrame : public CommandTarget {
 public:
  explicit MdiFrame(const std::string& title);
  ~MdiFrame() override;

  std::string title() const;
  // The frame's icon (its title bar, the task switcher): the program's picture called name.
  void setIcon(const std::string& name);
  MdiClient& client();

  // The menu bar from its popups; the popup at windowListIndex also lists the
  // open documents to activate.
  void setMenuBar(const std::vector<MenuItem>& popups, int windowListIndex);
  void setAccelerators(const std::vector<Accelerator>& table);
  // The control bar at the top and the status bar at the bottom, made on
  // first use.
  ControlBar& controlBar();
  StatusBar& statusBar();
  // The hint of a command, shown in the status bar's message field while a
  // menu item is highlighted or the mouse is on a button.
  void setHintSource(std::function<std::string(CommandId)> hintOf);
  std::string hint(CommandId id) const;
  void showHint(CommandId id);
  void clearHint();

  // Sees every command of the menu, the accelerators, the control bar and
  // sendCommand before it runs; returning true consumes it.
  void setCommandFilter(std::function<bool(CommandId)> filter);
  // Told the text of an exception that a command of the frame let out (the
  // command has ended), and whether it was an allocation that failed;
  // without a handler the exception travels on.
  void setCommandFailureHandler(std::function<void(const std::string& text, bool outOfMemory)> handler);
  // Runs every command that sendCommand passes on: given the command's id
  // and the call that runs it, returns what that call returns (whether the
  // command ran).
  void setCommandRunner(std::function<bool(CommandId, const std::function<bool()>& run)> runner);
  // Called after every command that sendCommand ran, when it has ended.
  void setCommandEpilogue(std::function<void()> afterCommand);
  // Files dropped anywhere on the frame.
  void setDropHandler(std::function<void(const std::vector<FileDrop>&)> handler);
  // Asked first when the frame is to close, before any document is asked:
  // false keeps everything open.
  void setCloseGuard(std::function<bool()> mayClose);
  // Asked before the frame closes, once its documents have agreed to close
  // and before any of them does.
  void setCloseQuery(std::function<bool()> canClose);

  CommandTarget* commandStart();
  // Sends a command as a menu item does; returns whether it ran.
  bool sendCommand(CommandId id);
  bool commandEnabled(CommandId id);
  // Brings the control bar's buttons in line with their commands now.
  void updateCommandStates();

  void show();
  // Closes the frame after its close queries, which ends the application's
  // message loop; returns whether it closed.
  bool close();
  bool isVisible() const;
  // Saves a picture of the whole frame as a PNG file.
  bool saveImage(const std::string& pngPath);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
