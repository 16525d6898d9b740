/*
 * Answers the application's user-interface calls by recording them: boxes return the fixed answer,
 * and dialogs run the script on their transfer. It also builds typing scripts and resets the
 * settings globals.
 */
#include "recording_ui.h"

#include "engine/settings.h"
#include "examples/settings.h"
#include "prediction/settings.h"

int RecordingUi::ShowBox(const std::string& caption, const std::string& text, Buttons buttons, Icon icon) {
  boxes.push_back({caption, text, buttons, icon});
  return answer;
}

bool RecordingUi::ExecuteDialog(const platform::DialogTemplate& dialog, const platform::DialogTransfer& transfer) {
  dialogsRun.push_back(dialog.id);
  return script ? script(transfer) : false;
}

void RecordingUi::OpenDocument(const std::string& fileName) { documents.push_back(fileName); }

std::function<bool(const platform::DialogTransfer&)> TypeIntoDialog(std::vector<std::string> texts,
                                                                   std::vector<int> states, bool confirm) {
  return [texts, states, confirm](const platform::DialogTransfer& transfer) {
    // A cancelling script leaves the transfer untouched.
    if (!confirm) return false;
    // Anything beyond the shorter list is ignored; two texts into three edits fill only the first
    // two.
    for (std::size_t i = 0; i < texts.size() && i < transfer.texts.size(); ++i) *transfer.texts[i] = texts[i];
    for (std::size_t i = 0; i < states.size() && i < transfer.states.size(); ++i) *transfer.states[i] = states[i];
    return true;
  };
}

void ResetAllSettings() {
  engineSettings = EngineSettings{};
  exampleSettings = ExampleSettings{};
  predictionSettings = PredictionSettings{};
}
