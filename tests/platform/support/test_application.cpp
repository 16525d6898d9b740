#include "test_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace {

platform::Application* application = nullptr;

// Ends the toolkit after the last test, before the program's static objects go.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    delete application;
    application = nullptr;
  }
};

}  // namespace

platform::Application& testApplication() {
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  if (application == nullptr) {
    application = new platform::Application(argc, argv, "Quentivar Vantorique");
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
  }
  return *application;
}

void whenModalOpens(std::function<void()> action) {
  // Polls until a modal window or popup is up, then acts on it.
  auto* timer = new QTimer(QApplication::instance());  // a timer still waiting goes with the application
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start(10);
}
