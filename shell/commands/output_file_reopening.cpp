/*
 * Both paths end by closing the stream and then opening it, so the engine's open always starts
 * from a closed stream. An open file is kept only when it is open, its path matches the current
 * output name, and it is usable.
 */
#include "shell/commands/output_file_reopening.h"

#include "engine/files/output_file.h"
#include "engine/settings.h"

OutputFileState OpenFreshOutputFile() {
  kv_CloseOutputFile();
  return kv_OpenOutputFile() == 0 ? OutputFileState::openedAnew : OutputFileState::notOpened;
}

OutputFileState KeepOrReopenOutputFile() {
  if (outputFile.isOpen() && outputFile.path() == engineSettings.outputFileName && outputFile.usable()) {
    return OutputFileState::kept;
  }
  return OpenFreshOutputFile();
}
