/*
 * Supplies the program's document factory, which opens a file name in a new editor window without
 * a parent, and the two service operations.
 */
#include "shell/program_parts.h"

#include "editor/window/tamrix_window.h"
#include "engine/files/output_file.h"
#include "prediction/input_test.h"

DocumentFactory ProgramDocuments() {
  return [](const std::string& fileName) -> platform::Window* { return new editor::tamrixWindow(nullptr, fileName); };
}

ServiceOperations ProgramOperations() {
  return {[] { return kv_OpenOutputFile(); },
          [] {
            int rows = 0;
            return TestInputFile(rows);
          }};
}
