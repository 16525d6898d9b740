#include "test_application.h"

#include <QApplication>
#include <QTimer>

platform::Application& testApplication() {
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  // Left alive to the end: the toolkit must not be torn down among the static destructors.
  static auto* application = new platform::Application(argc, argv, "Quentivar Vantorique");
  return *application;
}

void whenModalOpens(std::function<void()> action) {
  // Polls until a modal window or popup is up, then acts on it.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start(10);
}
