#include "platform/dialogs/command_progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/paint/text_qt.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/mdi_frame_qt.h"

namespace platform {
namespace {

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

bool isKey(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride ||
         type == QEvent::Shortcut;
}

// The progress window: closing it asks for the stop; it stays up until the command ends.
class ProgressDialog : public QDialog {
 public:
  ProgressDialog(QWidget* parent, bool& stop) : QDialog(parent), stop_(stop) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    stop_ = true;
    event->ignore();
  }

 private:
  bool& stop_;
};

}  // namespace

struct CommandProgress::Impl : QObject {
  Impl(MdiFrame& frame, std::string commandText, std::function<void(bool)> modal)
      : main(mainWindowOf(frame)), text(std::move(commandText)), onModal(std::move(modal)) {
    QApplication::instance()->installEventFilter(this);
  }
  ~Impl() override {
    QApplication::instance()->removeEventFilter(this);
    hide();
  }

  bool inWindow(QObject* receiver) const {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() == window;
    return receiver == window->windowHandle();
  }

  bool isMain(QObject* receiver) const { return main && (receiver == main.data() || receiver == main->windowHandle()); }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) && isMain(receiver)) {
      const bool opened = type == QEvent::WindowBlocked;
      // The command waits for the user: no progress meanwhile. The toolkit is still busy with the
      // windows it blocks, so the progress window goes a moment later.
      if (opened) QTimer::singleShot(0, this, [this] { hide(); });
      onModal(opened);
      return false;
    }
    // A box or dialog above the progress window gets its input from the toolkit's own modality.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window) return false;
    if (window && type == QEvent::WindowActivate && isMain(receiver)) {
      // The main window waits: the progress window takes the keyboard (Escape) back.
      window->activateWindow();
      return false;
    }
    if (!isInput(type)) return false;
    // From the start of the command, before its window shows as well, every key ends here, ahead of the
    // application's own filters (installed before this one, so asked after it): Escape at the progress
    // window stops, and no other key does anything (Return or Space would press Stop, F1 call for help).
    if (isKey(type)) {
      if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && window &&
          inWindow(receiver)) {
        stop = true;
      }
      return true;
    }
    return !window || !inWindow(receiver);
  }

  void show() {
    if (window) return;
    window = new ProgressDialog(main, stop);
    window->setWindowTitle(QApplication::applicationName());
    auto* layout = new QVBoxLayout(window);
    // Wide enough for the caption beside the title bar's icon and buttons, as a message box is.
    const QFontMetrics metrics(window->font());
    layout->addSpacerItem(new QSpacerItem(metrics.horizontalAdvance(window->windowTitle()) + 8 * metrics.height(), 0,
                                          QSizePolicy::Minimum, QSizePolicy::Minimum));
    auto* command = new QLabel(latin1ToQString(text), window);
    elapsed = new QLabel(window);
    // Room for the longest time it shows, so that the window does not grow as the time does.
    elapsed->setMinimumWidth(elapsed->fontMetrics().horizontalAdvance(latin1ToQString(ElapsedText(99 * 3600))));
    auto* stopButton = new QPushButton(QStringLiteral("Stop"), window);
    // Only a click stops (and Escape): the button is neither default nor focused, so that it does not
    // look as if Return or Space pressed it.
    stopButton->setAutoDefault(false);
    stopButton->setFocusPolicy(Qt::NoFocus);
    QObject::connect(stopButton, &QPushButton::clicked, window, [this] { stop = true; });
    layout->addWidget(command);
    layout->addWidget(elapsed);
    layout->addWidget(stopButton, 0, Qt::AlignHCenter);
    showElapsed(0);
    // Above a modal window of the command (the print preview printing) only a modal window takes input.
    if (QApplication::activeModalWidget() != nullptr) window->setWindowModality(Qt::ApplicationModal);
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    window->show();
    window->activateWindow();
  }

  void hide() {
    if (!window) return;
    // Gone for the filter before the events of its destruction come.
    QDialog* const closing = window;
    window = nullptr;
    delete closing;
    QApplication::restoreOverrideCursor();
  }

  void showElapsed(long long seconds) {
    if (elapsed) elapsed->setText(latin1ToQString(ElapsedText(seconds)));
  }

  QPointer<QMainWindow> main;
  std::string text;
  std::function<void(bool)> onModal;
  QPointer<QDialog> window;
  QPointer<QLabel> elapsed;
  bool stop = false;
};

CommandProgress::CommandProgress(MdiFrame& frame, std::string text, std::function<void(bool opened)> onModal)
    : impl_(std::make_unique<Impl>(frame, std::move(text), std::move(onModal))) {}

CommandProgress::~CommandProgress() = default;

void CommandProgress::show() { impl_->show(); }
bool CommandProgress::shown() const { return !impl_->window.isNull(); }
void CommandProgress::showElapsed(long long seconds) { impl_->showElapsed(seconds); }
void CommandProgress::processEvents() { QApplication::processEvents(); }
bool CommandProgress::stopRequested() const { return impl_->stop; }

std::string ElapsedText(long long seconds) {
  const long long hours = seconds / 3600;
  const long long minutes = seconds / 60 % 60;
  const long long rest = seconds % 60;
  const auto twoDigits = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  std::string text = "Elapsed time: ";
  text += hours > 0 ? std::to_string(hours) + ":" + twoDigits(minutes) : std::to_string(minutes);
  return text + ":" + twoDigits(rest);
}

}  // namespace platform
