#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A modal dialog described as data. Geometry is in dialog units: a quarter of
// the dialog font's average character width across, an eighth of its
// height down, so a template fits whatever font the dialog gets.
namespace platform {

// An Icon shows the program's picture named by its text.
enum class ControlKind { Static, Edit, RadioButton, CheckBox, OkButton, CancelButton, Icon };

struct DialogControl {
  ControlKind kind;
  int id;
  std::string text;
  int x, y, width, height;
  bool hidden = false;
  bool disabled = false;
  // Edits, radio buttons and check boxes take part in the transfer, in the
  // order of the template, unless this is false.
  bool transferred = true;
};

struct DialogTemplate {
  int id;
  std::string caption;
  int width, height;
  std::vector<DialogControl> controls;
};

// The buffer a dialog exchanges: the transferred edits in template order
// read and write texts, the transferred radio buttons and check boxes
// states (1 set, 0 clear). OK copies the controls into it, Cancel nothing.
struct DialogTransfer {
  std::vector<std::string*> texts;
  std::vector<std::int32_t*> states;
};

// The input limit of every edit control of the parameter dialogs.
inline constexpr int kEditTextLimit = 249;

}  // namespace platform
