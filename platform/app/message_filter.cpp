#include "platform/app/message_filter.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>

#include "platform/app/keys_qt.h"

namespace platform {

namespace {

// A modal dialog or message box answers its own keys, as a dialog or box of the system does in a loop of its
// own: Escape there cancels the dialog (a question's No) whatever mode the program is in.
bool dialogOpen() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr; }

}  // namespace

struct MessageFilter::Impl : QObject {
  explicit Impl(std::function<bool(const AppMessage&)> f) : filter(std::move(f)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        keysDown.insert(key->key());
        if (dialogOpen()) return false;
        AppMessage message;
        message.key = {fromQtKey(key->key()), 1, fromQtModifiers(key->modifiers())};
        message.inMenu = qobject_cast<QMenu*>(watched) != nullptr;
        return message.key.key != key::Unknown && filter(message);
      }
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) keysDown.remove(key->key());
        return false;
      }
      case QEvent::MouseMove:
      case QEvent::HoverMove: {
        AppMessage message;
        message.kind = AppMessage::Kind::MouseMove;
        return filter(message);
      }
      case QEvent::ApplicationDeactivate:
      case QEvent::WindowBlocked:
        keysDown.clear();  // releases elsewhere, or to a window a modal box blocks, are not seen
        return false;
      default: return false;
    }
  }

  std::function<bool(const AppMessage&)> filter;
  QSet<int> keysDown;  // toolkit key codes
};

MessageFilter::MessageFilter(std::function<bool(const AppMessage&)> filter)
    : impl_(std::make_unique<Impl>(std::move(filter))) {
  qApp->installEventFilter(impl_.get());
}

MessageFilter::~MessageFilter() {
  if (qApp != nullptr) qApp->removeEventFilter(impl_.get());
}

bool MessageFilter::isKeyDown(int key) const { return impl_->keysDown.contains(toQtKey(key)); }

void chooseHighlightedMenuItem() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    QApplication::postEvent(popup, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  }
}

namespace {
bool helpCursorOn = false;
}

void setHelpCursor(bool on) {
  if (on == helpCursorOn) return;
  helpCursorOn = on;
  if (on) {
    QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

bool helpCursorShown() { return helpCursorOn; }

}  // namespace platform
