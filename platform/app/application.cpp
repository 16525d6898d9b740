#include "platform/app/application.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace platform {
namespace {

Application* theApplication = nullptr;

// "Arial" is the program's display face; Liberation Sans has its metrics. Loading the files directly makes
// a fresh machine show and measure the same font whatever its font configuration says.
void setUpFonts() {
  const char* files[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
                         "LiberationSans-BoldItalic.ttf"};
  for (const char* file : files) {
    const QString path = QStringLiteral("/usr/share/fonts/truetype/liberation/") + QLatin1String(file);
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  }
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

}  // namespace

struct Application::Toolkit {
  Toolkit(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

Application::Application(int& argc, char** argv, std::string name)
    : toolkit_(std::make_unique<Toolkit>(argc, argv)), name_(std::move(name)) {
  QApplication::setApplicationName(QString::fromStdString(name_));
  setUpFonts();
  theApplication = this;
}

Application::~Application() {
  if (theApplication == this) theApplication = nullptr;
}

Application* Application::instance() { return theApplication; }

int Application::run() { return QApplication::exec(); }

void Application::quit(int exitCode) { QApplication::exit(exitCode); }

void Application::processEvents() { QApplication::processEvents(); }

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void beep(BeepKind) { QApplication::beep(); }

}  // namespace platform
