#include "shell/commands/output_file_reopening.h"

#include "engine/files/output_file.h"
#include "engine/settings.h"

bool OpenFreshOutputFile() {
  kv_CloseOutputFile();
  return kv_OpenOutputFile() == 0;
}

bool KeepOrReopenOutputFile() {
  if (outputFile.isOpen() && outputFile.path() == engineSettings.outputFileName && outputFile.usable()) return true;
  return OpenFreshOutputFile();
}
