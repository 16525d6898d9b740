/*
 * Supplies the document factory and the engine operations that main passes to the application
 * object.
 */
#include "shell/app/program_parts.h"

#include "editor/window/tamrix_window.h"
#include "prediction/input/input_test.h"
#include "shell/commands/output_file_reopening.h"

DocumentFactory ProgramDocuments() {
  // Each call allocates a new window with no parent.
  return [](const std::string& fileName) -> platform::Window* { return new editor::tamrixWindow(nullptr, fileName); };
}

ServiceOperations ProgramOperations() {
  return {KeepOrReopenOutputFile,
          [] {
            // The row count filled in by TestInputFile is discarded.
            int rows = 0;
            return TestInputFile(rows);
          }};
}
