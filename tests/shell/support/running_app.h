#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "case_directory.h"
#include "shell/app/tamrix_app.h"
#include "show_progress_after.h"

class QDialog;
class QMainWindow;
class QMenu;
class QMessageBox;
class QWidget;
namespace editor {
class tamrixWindow;
}  // namespace editor

// The real application with its main window up, in a fresh empty current
// directory named after the running test case. Its commands are short (no
// progress window comes up) unless a test makes them long with a
// ShowProgressAfter of its own, or asks for the program's own timing. As it
// goes it checks that the test left its application clean (context help off,
// no command working, no modal window or popup up), fails the test where it
// did not, and cleans up.
class RunningApp {
 public:
  enum class Commands { Short, TimedAsInTheProgram };
  explicit RunningApp(Commands commands = Commands::Short);
  ~RunningApp();

  tamrixApp& app() { return *app_; }
  platform::MdiFrame& frame() { return *app_->MainWindow(); }
  QMainWindow* window();
  // Lets the toolkit handle what is pending.
  void settle();

  // Titles of the open documents in creation order.
  std::vector<std::string> documentTitles();

  // The menu bar's popup of the caption (mnemonic marks removed).
  QMenu* popup(const QString& caption);
  // The items of a popup as "caption" or "caption (disabled)", separators "-",
  // after the popup has asked the command chain for their states.
  std::vector<std::string> popupItems(const QString& caption);
  // Chooses a popup's item as the mouse does.
  void choose(const QString& popupCaption, const QString& itemCaption);

  static void writeFile(const std::string& name, const std::string& contents);

 private:
  // Declared first, so that the application closes before its directory goes.
  CaseDirectory directory_{"qv_shell_"};
  std::optional<ShowProgressAfter> shortCommands_;
  std::unique_ptr<tamrixApp> app_;
};

// The editor window of the active document; nullptr when there is none.
editor::tamrixWindow* ActiveDocument(RunningApp& running);

// Runs `act` with a modal window open: `onModal` gets the window as soon as
// it appears (driven by a timer) and must close it. A modal window that it
// leaves open fails the test and is closed, so that the act goes on to its
// end.
void WhenModalAppears(const std::function<void(QWidget*)>& onModal, const std::function<void()>& act);
// The same for several modal windows that open one after another.
void WhenModalsAppear(const std::vector<std::function<void(QWidget*)>>& onModals, const std::function<void()>& act);

// A message box's caption, text and buttons, read while it is open.
struct BoxSeen {
  std::string caption;
  std::string text;
  int buttons = 0;  // QMessageBox::StandardButtons
  int icon = 0;     // QMessageBox::Icon
};
BoxSeen ReadAndAnswer(QWidget* modal, int button);

// Runs `act` while every box that comes up is answered Ok (any other modal
// window is closed); returns what each showed.
std::vector<BoxSeen> BoxesAnsweredOk(const std::function<void()>& act);

// The progress window of a command while it is up: a visible dialog with a
// Stop button; nullptr when there is none.
QDialog* ProgressWindow();
void ClickStop(QDialog* progress);
