#include <exception>
#include <iostream>
#include <new>
#include <optional>

#include "platform/app/application.h"
#include "platform/dialogs/message_box.h"
#include "shell/app/program_parts.h"
#include "shell/app/tamrix_app.h"

namespace {

// An exception that leaves the run ends it with its text in a box (one that
// leaves a command is shown by the application itself).
int ReportException(const char* text) {
  if (platform::Application::instance() != nullptr) {
    platform::showMessage(nullptr, text, "Exception");
  } else {
    std::cerr << "Exception: " << text << '\n';
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<tamrixApp> app;
  try {
    app.emplace(argc, argv, ProgramDocuments(), ProgramOperations());
    return app->Run();
  } catch (const std::bad_alloc&) {
    return ReportException("Out of memory");
  } catch (const std::exception& exception) {
    return ReportException(exception.what());
  }
}
