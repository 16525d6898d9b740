/*
 * Drives the real application for tests. The constructor resets settings and starts the
 * application, and the destructor fails the test for anything left working or open, then closes
 * it. Menus are read and chosen by caption through the main window's menu bar. Modal windows are
 * answered from a 10 ms timer that fires while the act lets events through. The progress window is
 * found as a visible dialog with a Stop button.
 */
#include "running_app.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "editor/window/tamrix_window.h"
#include "platform/app/message_filter.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/mdi_frame_qt.h"
#include "private_settings.h"
#include "recording_ui.h"
#include "shell/app/program_parts.h"

namespace {

// Kept at namespace scope so they outlive every application built from them.
int argc = 1;
char name[] = "shell_tests";
char* argv[] = {name, nullptr};

QString withoutMnemonic(QString text) { return text.remove('&'); }

// Closes a window as Escape or its close button does.
void Dismiss(QWidget* window) {
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    dialog->reject();
  } else {
    window->close();
  }
}

}  // namespace

RunningApp::RunningApp(Commands commands) {
  // kNever holds progress windows off for the application's whole life; with TimedAsInTheProgram
  // the optional stays empty and the delay already set applies.
  if (commands == Commands::Short) shortCommands_.emplace(ShowProgressAfter::kNever);
  useSettingsOfThisProcessAlone();
  ResetAllSettings();
  app_ = std::make_unique<tamrixApp>(argc, argv, ProgramDocuments(), ProgramOperations());
  app_->InitInstance();
  // Handles what start-up left pending before the test acts.
  settle();
}

RunningApp::~RunningApp() {
  if (ProgressWindow() != nullptr) ADD_FAILURE() << "The test left a command working.";
  for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activePopupWidget()}) {
    if (window == nullptr) continue;
    ADD_FAILURE() << "The test left the window \"" << window->windowTitle().toStdString() << "\" open.";
    Dismiss(window);
  }
  // The help cursor goes with the mode; one left on without it is the suite's own check (it outlives the
  // application).
  if (app_->ContextHelpMode) {
    ADD_FAILURE() << "The test left context help on.";
    app_->ContextHelpMode = false;
    platform::setHelpCursor(false);
  }
  // Events the window system still holds (a mouse move after the cursor was
  // placed) would otherwise reach the next application of the run and the
  // pointing device of this one, which is gone by then.
  settle();
}

QMainWindow* RunningApp::window() { return platform::mainWindowOf(frame()); }

void RunningApp::settle() {
  // Several passes, since handling one event can post others that a single pass would leave
  // pending.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

std::vector<std::string> RunningApp::documentTitles() {
  std::vector<std::string> titles;
  for (platform::MdiChild* child : frame().client().children()) titles.push_back(child->title());
  return titles;
}

QMenu* RunningApp::popup(const QString& caption) {
  for (QAction* action : window()->menuBar()->actions()) {
    if (action->menu() != nullptr && withoutMnemonic(action->text()) == caption) return action->menu();
  }
  return nullptr;
}

std::vector<std::string> RunningApp::popupItems(const QString& caption) {
  std::vector<std::string> items;
  QMenu* menu = popup(caption);
  if (menu == nullptr) return items;
  // Emitted by hand so that handlers updating item states run as if the menu were opening;
  // aboutToHide below closes the pair.
  emit menu->aboutToShow();
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      items.push_back("-");
      continue;
    }
    std::string text = withoutMnemonic(action->text()).toStdString();
    if (!action->isEnabled()) text += " (disabled)";
    items.push_back(text);
  }
  emit menu->aboutToHide();
  return items;
}

void RunningApp::choose(const QString& popupCaption, const QString& itemCaption) {
  QMenu* menu = popup(popupCaption);
  emit menu->aboutToShow();
  for (QAction* action : menu->actions()) {
    // Mnemonic marks are removed and the shortcut after the tab is cut, so "&Open...\tCtrl+O"
    // matches "Open..."; only the first match is triggered.
    if (withoutMnemonic(action->text()).section('\t', 0, 0) == itemCaption) {
      action->trigger();
      break;
    }
  }
  emit menu->aboutToHide();
  // Handles what the triggered command left pending.
  settle();
}

void RunningApp::writeFile(const std::string& fileName, const std::string& contents) {
  std::ofstream(fileName, std::ios::binary) << contents;
}

editor::tamrixWindow* ActiveDocument(RunningApp& running) {
  platform::MdiChild* child = running.frame().client().activeChild();
  return child != nullptr ? dynamic_cast<editor::tamrixWindow*>(child->client()) : nullptr;
}

void WhenModalAppears(const std::function<void(QWidget*)>& onModal, const std::function<void()>& act) {
  WhenModalsAppear({onModal}, act);
}

void WhenModalsAppear(const std::vector<std::function<void(QWidget*)>>& onModals, const std::function<void()>& act) {
  // These locals are captured by reference and live until act returns, when the timer is destroyed
  // and stops firing.
  QTimer timer;
  std::size_t next = 0;
  // QPointer turns null when the handled window is deleted, so a new window at the same address is
  // not mistaken for it.
  QPointer<QWidget> last;
  bool handling = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // What comes up while a handler runs is the handler's.
    if (handling || modal == nullptr || !modal->isVisible()) return;
    if (modal == last.data()) {
      // Left open by its handler: the act would wait for it forever.
      ADD_FAILURE() << "The modal window \"" << modal->windowTitle().toStdString() << "\" stayed open.";
      Dismiss(modal);
      return;
    }
    // Any later one is for the test's other helpers to answer.
    if (next == onModals.size()) return;
    last = modal;
    handling = true;
    // next advances before the call, so each handler is used once, in order.
    onModals[next++](modal);
    handling = false;
  });
  timer.start(10);
  // The timer fires only while act lets events through, as a modal window's own event loop does.
  act();
}

BoxSeen ReadAndAnswer(QWidget* modal, int button) {
  BoxSeen seen;
  auto* box = qobject_cast<QMessageBox*>(modal);
  // Any modal window that is not a message box is closed unread, and an empty BoxSeen is returned.
  if (box == nullptr) {
    modal->close();
    return seen;
  }
  seen.caption = box->windowTitle().toStdString();
  seen.text = box->text().toStdString();
  seen.buttons = static_cast<int>(box->standardButtons());
  seen.icon = static_cast<int>(box->icon());
  // A button the box lacks makes the answer a plain close.
  if (QAbstractButton* answer = box->button(static_cast<QMessageBox::StandardButton>(button))) {
    answer->click();
  } else {
    box->close();
  }
  return seen;
}

std::vector<BoxSeen> BoxesAnsweredOk(const std::function<void()>& act) {
  std::vector<BoxSeen> boxes;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&boxes] {
    // Each tick answers at most one window, the modal one in front.
    if (QWidget* modal = QApplication::activeModalWidget()) boxes.push_back(ReadAndAnswer(modal, QMessageBox::Ok));
  });
  answer.start(10);
  act();
  return boxes;
}

QDialog* ProgressWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog == nullptr || !dialog->isVisible()) continue;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
      // The text is compared exactly, with no mnemonic removed; the first such dialog among the
      // top-level widgets is returned.
      if (button->text() == "Stop") return dialog;
    }
  }
  return nullptr;
}

void ClickStop(QDialog* progress) {
  for (QPushButton* button : progress->findChildren<QPushButton*>()) {
    // Clicks every Stop button the dialog holds, not just the first.
    if (button->text() == "Stop") button->click();
  }
}
