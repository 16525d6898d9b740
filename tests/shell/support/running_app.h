#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "case_directory.h"
#include "shell/app/tamrix_app.h"

class QMainWindow;
class QMenu;
class QMessageBox;
class QWidget;

// The real application with its main window up, in a fresh empty current
// directory named after the running test case.
class RunningApp {
 public:
  RunningApp();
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
  std::unique_ptr<tamrixApp> app_;
};

// Runs `act` with a modal window open: `onModal` gets the window as soon as
// it appears (driven by a timer) and must close it.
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
