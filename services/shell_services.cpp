/*
 * Keeps one installed ShellServices behind a file-local pointer and forwards each free function to
 * it with the current MessageCode or DialogCode; with none installed, the boxes return 0 and the
 * others do nothing.
 */
#include "services/shell_services.h"

int MessageCode = 0;
int DialogCode = 0;

namespace {
ShellServices* installedServices = nullptr;
}

ShellServices* InstallShellServices(ShellServices* services) {
  ShellServices* previous = installedServices;
  installedServices = services;
  return previous;
}

int InformationBox() {
  return installedServices ? installedServices->InformationBox(MessageCode) : 0;
}

int QuestionBox() {
  return installedServices ? installedServices->QuestionBox(MessageCode) : 0;
}

void OpenInEditor() {
  if (installedServices) installedServices->OpenInEditor(MessageCode);
}

void RunDialog() {
  if (installedServices) installedServices->RunDialog(DialogCode);
}
