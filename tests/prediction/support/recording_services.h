#pragma once

#include <string>
#include <vector>

#include "services/shell_services.h"

// Installs itself as the shell services while it lives and records every
// call as "info N", "question N", "open N" or "dialog N".
class RecordingServices : public ShellServices {
 public:
  RecordingServices() { previous_ = InstallShellServices(this); }
  ~RecordingServices() override { InstallShellServices(previous_); }

  int InformationBox(int code) override { return record("info", code, 1); }
  int QuestionBox(int code) override { return record("question", code, 0); }
  void OpenInEditor(int code) override { record("open", code, 0); }
  void RunDialog(int code) override { record("dialog", code, 0); }

  std::vector<std::string> calls;

 private:
  int record(const char* kind, int code, int answer) {
    calls.push_back(std::string(kind) + " " + std::to_string(code));
    return answer;
  }
  ShellServices* previous_ = nullptr;
};
