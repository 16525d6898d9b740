#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/app/application_services.h"

// A user interface that records every box and document, and answers each
// dialog by running a scripted edit of its transfer.
class RecordingUi : public UserInterface {
 public:
  struct Box {
    std::string caption;
    std::string text;
    Buttons buttons;
    Icon icon;
  };

  std::vector<Box> boxes;
  std::vector<int> dialogsRun;  // template ids
  std::vector<std::string> documents;
  int answer = 1;

  // Edits the transfer of the next dialog and returns whether it is confirmed;
  // without a script every dialog is cancelled untouched.
  std::function<bool(const platform::DialogTransfer&)> script;

  int ShowBox(const std::string& caption, const std::string& text, Buttons buttons, Icon icon) override;
  bool ExecuteDialog(const platform::DialogTemplate& dialog, const platform::DialogTransfer& transfer) override;
  void OpenDocument(const std::string& fileName) override;
};

// A script that types the texts into the edits in order (an empty optional
// text leaves a field as it is), sets the given states, and confirms or
// cancels.
std::function<bool(const platform::DialogTransfer&)> TypeIntoDialog(std::vector<std::string> texts,
                                                                   std::vector<int> states = {},
                                                                   bool confirm = true);

// Puts every setting back to its start-up value.
void ResetAllSettings();

// Puts every setting back to its start-up value as it is made: a fixture
// declares it before the members made from the settings (the services'
// dialog records), which earlier cases may have changed.
struct StartUpSettings {
  StartUpSettings() { ResetAllSettings(); }
};
