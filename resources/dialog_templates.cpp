/*
 * Builds every dialog template once, on the first FindDialogTemplate call, and keeps them in a map
 * keyed by dialog id. TemplateBuilder stacks rows from the top: each method places controls at the
 * running y_ and advances it, so the call order is the layout order. Finish must come last,
 * because it adds the footnote and the buttons and sets the dialog's size from y_. The about
 * dialog is laid out by hand.
 */
#include "resources/dialog_templates.h"

#include <map>
#include <utility>

#include "resources/program_icons.h"

namespace {

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogTemplate;

constexpr int kMargin = 8;
constexpr int kLabelWidth = 136;
constexpr int kEditWidth = 150;
constexpr int kRowHeight = 18;
constexpr int kControlHeight = 12;
// The width is 8 + 136 + 4 + 150 + 8 = 306 units: a label column and an edit column with a 4-unit
// gap between them, inside the two margins.
constexpr int kDialogWidth = kMargin + kLabelWidth + 4 + kEditWidth + kMargin;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

// Builds a dialog top to bottom: labelled edits, then choices, then the
// footnote and the two buttons.
class TemplateBuilder {
 public:
  TemplateBuilder(int id, std::string caption) { template_.id = id; template_.caption = std::move(caption); }

  // A label with the odd id before its edit.
  TemplateBuilder& LabelledEdit(std::string label, int editId) {
    // The label takes editId - 1, so edit 122 gets label 121; the label is drawn 2 units below the
    // edit's top.
    Add({ControlKind::Static, editId - 1, std::move(label), kMargin, y_ + 2, kLabelWidth, kControlHeight});
    Add({ControlKind::Edit, editId, "", kMargin + kLabelWidth + 4, y_, kEditWidth, kControlHeight});
    y_ += kRowHeight;
    return *this;
  }

  // A row of radio buttons or check boxes, at most three to a row.
  TemplateBuilder& Choices(ControlKind kind, std::vector<std::pair<int, std::string>> choices,
                           bool transferred = true) {
    constexpr int kPerRow = 3;
    // (306 - 16) / 3 = 96 units per choice, and each control is 4 units narrower to leave a gap.
    constexpr int kChoiceWidth = (kDialogWidth - 2 * kMargin) / kPerRow;
    int column = 0;
    for (auto& [id, text] : choices) {
      DialogControl control{kind, id, std::move(text), kMargin + column * kChoiceWidth, y_, kChoiceWidth - 4,
                            kControlHeight};
      // The transferred flag is set on each control; the data-files dialog passes false for its
      // radio buttons.
      control.transferred = transferred;
      Add(std::move(control));
      // After the third choice the row is full, and the next choice starts one row lower.
      if (++column == kPerRow) {
        column = 0;
        y_ += kRowHeight;
      }
    }
    // A partly filled last row still takes its height; a full one has already advanced y_.
    if (column != 0) y_ += kRowHeight;
    return *this;
  }

  // Marks the control of the id hidden and disabled.
  TemplateBuilder& HideAndDisable(int id) {
    // Every control with the id is marked, and an id not yet added changes nothing, so this must
    // be called after its controls exist.
    for (DialogControl& control : template_.controls) {
      if (control.id == id) control.hidden = control.disabled = true;
    }
    return *this;
  }

  DialogTemplate Finish(std::string footnote) {
    // 4 extra units separate the footnote from the rows above it.
    y_ += 4;
    Add({ControlKind::Static, -1, std::move(footnote), kMargin, y_, kDialogWidth - 2 * kMargin, kControlHeight});
    y_ += kRowHeight;
    // The two buttons, with a 6-unit gap, are right-aligned: 306 - 8 - 100 - 6 = 192.
    const int buttonsLeft = kDialogWidth - kMargin - 2 * kButtonWidth - 6;
    Add({ControlKind::OkButton, 1, "&OK", buttonsLeft, y_, kButtonWidth, kButtonHeight});
    Add({ControlKind::CancelButton, 2, "&Cancel", buttonsLeft + kButtonWidth + 6, y_, kButtonWidth,
         kButtonHeight});
    template_.width = kDialogWidth;
    // The height is the button row's top plus the button height and the bottom margin; the
    // template is then moved out, so the builder is spent.
    template_.height = y_ + kButtonHeight + kMargin;
    return std::move(template_);
  }

 private:
  void Add(DialogControl control) { template_.controls.push_back(std::move(control)); }

  DialogTemplate template_{};
  int y_ = kMargin;
};

// The about dialog: the program's icon beside the version line, the name, the legal notice and the note.
DialogTemplate AboutTemplate() {
  constexpr int kWidth = 260;
  // The text starts right of the 20-unit icon, at 8 + 28 = 36, and is 260 - 36 - 8 = 216 units
  // wide.
  constexpr int kTextLeft = kMargin + 28;
  constexpr int kTextWidth = kWidth - kTextLeft - kMargin;
  // The value 84 is used again for the OK button's top, 84 - 8 - 14 = 62, which puts the button
  // one margin above it.
  DialogTemplate about{dlg::kAbout, "About ZEK", kWidth, 84, {}};
  about.controls = {
      {ControlKind::Icon, -1, icon::kProgram, kMargin, kMargin, 20, 20},
      {ControlKind::Static, dlg::kAboutVersion, "Version", kTextLeft, kMargin, kTextWidth, kControlHeight},
      {ControlKind::Static, -1, "My Application", kTextLeft, kMargin + 14, kTextWidth, kControlHeight},
      {ControlKind::Static, dlg::kAboutLegalNotice, "", kTextLeft, kMargin + 28, kTextWidth, kControlHeight},
      {ControlKind::Static, dlg::kAboutSpecialBuild, "", kTextLeft, kMargin + 42, kTextWidth, kControlHeight},
      {ControlKind::OkButton, 1, "OK", (kWidth - kButtonWidth) / 2, 84 - kMargin - kButtonHeight, kButtonWidth,
       kButtonHeight},
  };
  return about;
}

// The predict and data-files dialogs share these three input choices.
const std::vector<std::pair<int, std::string>> kInputChoices = {{101, "File"}, {102, "Directory"}, {103, "Batch File"}};

std::map<int, DialogTemplate> BuildTemplates() {
  std::map<int, DialogTemplate> templates;
  // emplace keeps the first template of an id, so a later one with the same id is dropped.
  auto add = [&templates](DialogTemplate dialog) { templates.emplace(dialog.id, std::move(dialog)); };

  // Four edits fill four rows and the three choices one more; Batch File (103) is then hidden and
  // disabled.
  add(TemplateBuilder(dlg::kPredict, "Data File Name/Data Range")
          .LabelledEdit("Input File:", 122)
          .LabelledEdit("Output File:", 124)
          .LabelledEdit("Enter precision level:", 126)
          .LabelledEdit("Enter trend:", 128)
          .Choices(ControlKind::RadioButton, kInputChoices)
          .HideAndDisable(103)
          .Finish("To Use Default File Name: Press Cancel"));

  // The same choices as the predict dialog, but with transferred false and Batch File left
  // visible.
  add(TemplateBuilder(dlg::kDataFiles, "Data File Name")
          .LabelledEdit("Training File:", 122)
          .LabelledEdit("Retraining File:", 124)
          .LabelledEdit("Recognition File:", 126)
          .LabelledEdit("Output File:", 128)
          .LabelledEdit("User distribution File:", 130)
          .Choices(ControlKind::RadioButton, kInputChoices, /*transferred=*/false)
          .Finish("To Use Default File Name: Press Cancel"));

  add(TemplateBuilder(dlg::kBreaker, "Breaker Data")
          .LabelledEdit("Line 2 starts at:", 122)
          .LabelledEdit("Line 3 Starts at:", 124)
          .LabelledEdit("Line 4 Satrts at:", 126)
          .LabelledEdit("Line 5 starts at:", 128)
          .Finish("To Use Default Values, Press Cancel"));

  // The five check boxes take two rows, three and then two.
  add(TemplateBuilder(dlg::kSymmetry, "Symmetry Data")
          .LabelledEdit("Symmetry starts at:", 122)
          .LabelledEdit("Symmetry ends at:", 124)
          .LabelledEdit("x-Dimension:", 126)
          .LabelledEdit("y-Dimension:", 128)
          .Choices(ControlKind::CheckBox, {{141, "X-Translation"},
                                           {142, "Y-Translation"},
                                           {143, "X-Scaling"},
                                           {144, "Y-Scaling"},
                                           {145, "Z-Rotation"}})
          .Finish("To Use Default Values, Press Cancel"));

  add(TemplateBuilder(dlg::kShifter, "Shifter Data")
          .LabelledEdit(" N-bit Shifter, Enter N:", 122)
          .LabelledEdit("Enter Number of Training vector:", 124)
          .LabelledEdit("Enter Number of Retraining Vector:", 126)
          .LabelledEdit("Enter Number of Recognition Pattern:", 128)
          .Finish("To Use Default Numbers: Press Cancel"));

  add(TemplateBuilder(dlg::kCounter, "Segment Counter Data")
          .LabelledEdit(" N-bit Segment Counter, Enter N:", 122)
          .LabelledEdit("Enter Number of Training vector:", 124)
          .LabelledEdit("Enter Number of Retraining Vector:", 126)
          .LabelledEdit("Enter Number of Recognition Pattern:", 128)
          .Finish("To Use Default Numbers: Press Cancel"));
  add(AboutTemplate());
  return templates;
}

}  // namespace

const platform::DialogTemplate* FindDialogTemplate(int id) {
  // Built once, on the first call, and kept for the program's life, so the returned pointers stay
  // valid; an unknown id gives nullptr.
  static const std::map<int, DialogTemplate> templates = BuildTemplates();
  const auto found = templates.find(id);
  return found == templates.end() ? nullptr : &found->second;
}
