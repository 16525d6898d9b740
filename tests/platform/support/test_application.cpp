#include "test_application.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

// The waiting actions' timers are its children.
QObject& waitingActions() {
  static QPointer<QObject> holder;
  if (holder.isNull()) holder = new QObject(QApplication::instance());
  return *holder;
}

}  // namespace

platform::Application& testApplication() { return *platform::Application::instance(); }

void whenModalOpens(std::function<void()> action) {
  // Polls until a modal window or popup is up, then acts on it.
  auto* timer = new QTimer(&waitingActions());
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start(10);
}

void dropWaitingModalActions() { qDeleteAll(waitingActions().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)); }
