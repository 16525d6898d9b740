/*
 * Builds the about dialog from a copy of its resource template. Control texts are replaced with
 * the program's version data only where the version getters succeed.
 */
#include "shell/dialogs/about_box.h"

#include "resources/dialog_templates.h"
#include "shell/app/application_services.h"

namespace {

// Every control with the id gets the text, not just the first.
void SetText(platform::DialogTemplate& dialog, int id, const std::string& text) {
  for (platform::DialogControl& control : dialog.controls) {
    if (control.id == id) control.text = text;
  }
}

// Returns the first matching control's text, or an empty string when no control has the id.
std::string TextOf(const platform::DialogTemplate& dialog, int id) {
  for (const platform::DialogControl& control : dialog.controls) {
    if (control.id == id) return control.text;
  }
  return {};
}

}  // namespace

platform::DialogTemplate AboutDialog(const platform::ProjectRCVersion& version) {
  // A copy by value, so the changes leave the stored template as it was.
  platform::DialogTemplate dialog = *FindDialogTemplate(dlg::kAbout);
  std::string name;
  std::string number;
  // Both getters must succeed; the template's own text sits between the name and the number.
  if (version.GetProductName(name) && version.GetProductVersion(number)) {
    SetText(dialog, dlg::kAboutVersion, name + " " + TextOf(dialog, dlg::kAboutVersion) + " " + number);
  }
  std::string text;
  // The same string is reused for both fields, and each field is set only when its own getter
  // succeeds.
  if (version.GetLegalNotice(text)) SetText(dialog, dlg::kAboutLegalNotice, text);
  if (version.GetSpecialBuild(text)) SetText(dialog, dlg::kAboutSpecialBuild, text);
  return dialog;
}

void CmHelpAbout(UserInterface& ui) { ui.ExecuteDialog(AboutDialog(platform::ProjectRCVersion()), {}); }
