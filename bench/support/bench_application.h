#pragma once

#include <cstdlib>

#include "platform/app/application.h"

// The application object of a benchmark program, on the offscreen platform unless told otherwise.
inline platform::Application& BenchApplication() {
  static int argc = 1;
  static char name[] = "qv_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static auto* application = new platform::Application(argc, argv, "Quentivar Vantorique");
  return *application;
}
