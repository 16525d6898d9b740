// Every dialog built from a template shows its texts whole in the program's font.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>
#include <string>
#include <vector>

#include "resources/dialog_templates.h"
#include "running_app.h"
#include "shell/dialogs/transfer_records.h"

namespace {

// The problems of one open dialog: a label's, radio button's or check box's
// text wider than its control, a control outside the dialog, a text that
// runs into the control beside it.
std::vector<std::string> LayoutProblems(QWidget* dialog) {
  std::vector<std::string> problems;
  std::vector<QWidget*> shown;
  // Only visible widgets whose names start with "control-" are judged; other children are ignored.
  for (QWidget* control : dialog->findChildren<QWidget*>()) {
    if (control->objectName().startsWith("control-") && control->isVisible()) shown.push_back(control);
  }
  for (QWidget* control : shown) {
    const std::string name = control->objectName().toStdString();
    const bool hasText = qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QCheckBox*>(control) != nullptr ||
                         qobject_cast<QRadioButton*>(control) != nullptr;
    // A size hint wider than the control means its text does not fit at the program's font.
    if (hasText && control->sizeHint().width() > control->width()) {
      problems.push_back(name + " cut: needs " + std::to_string(control->sizeHint().width()) + ", has " +
                         std::to_string(control->width()));
    }
    if (!dialog->rect().contains(control->geometry())) problems.push_back(name + " outside the dialog");
    // Only text controls are checked for overlap, each against every other shown control. Two
    // overlapping text controls are therefore each reported once.
    if (!hasText) continue;
    for (QWidget* other : shown) {
      if (other != control && other->geometry().intersects(control->geometry())) {
        problems.push_back(name + " runs into " + other->objectName().toStdString());
      }
    }
  }
  return problems;
}

TEST(TemplateDialogs, EveryDialogShowsEachTextWholeInTheProgramsFont) {
  RunningApp running;
  DialogRecords records;
  const std::vector<std::pair<int, platform::DialogTransfer>> dialogs = {
      {dlg::kPredict, TransferOf(records.PredictParams)},   {dlg::kDataFiles, TransferOf(records.DataFiles)},
      {dlg::kBreaker, TransferOf(records.BreakerParams)},   {dlg::kSymmetry, TransferOf(records.SymmetryParams)},
      {dlg::kShifter, TransferOf(records.ShifterParams)},   {dlg::kCounter, TransferOf(records.CounterParams)},
      {dlg::kAbout, {}},
  };
  for (const auto& [id, transfer] : dialogs) {
    std::optional<std::vector<std::string>> problems;
    // The first function runs when the modal dialog appears. It records the problems and rejects
    // the dialog, so that the second function, which executes the template with its transfer,
    // returns.
    WhenModalAppears(
        [&problems](QWidget* dialog) {
          problems = LayoutProblems(dialog);
          static_cast<QDialog*>(dialog)->reject();
        },
        [&, &transfer = transfer, id = id] { running.app().ExecuteDialog(*FindDialogTemplate(id), transfer); });
    // problems stays empty if the first function never ran.
    ASSERT_TRUE(problems.has_value()) << "dialog " << id << " did not open";
    EXPECT_EQ(*problems, std::vector<std::string>{}) << "dialog " << id;
  }
}

}  // namespace
