/*
 * Runs a sample dialog template through runModalDialog while a zero-delay timer works on the open
 * modal widget, finding controls by object names of the form "control-<id>". The fixture's
 * DialogTransfer points at a string and an int32 that the dialog fills its controls from and
 * writes back to. The tests check that OK copies the control values into them, that Cancel leaves
 * them as they were, and that control geometry scales with the dialog font's average character
 * width.
 */
#include "platform/dialogs/dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>


namespace {

using platform::ControlKind;

// Dialog 7, 200 by 80 units, six controls; the trailing flags of control 142 make it hidden and
// disabled, as the geometry test checks.
platform::DialogTemplate SampleDialog() {
  return {7, "Sample", 200, 80,
          {{ControlKind::Static, 121, "Name:", 4, 4, 60, 12},
           {ControlKind::Edit, 122, "", 70, 4, 120, 12},
           {ControlKind::CheckBox, 141, "Tick", 4, 20, 60, 12},
           {ControlKind::CheckBox, 142, "Hidden", 70, 20, 60, 12, true, true, false},
           {ControlKind::OkButton, 1, "&OK", 80, 60, 50, 14},
           {ControlKind::CancelButton, 2, "&Cancel", 140, 60, 50, 14}}};
}

// Runs the dialog and lets `drive` work on it while it is open.
bool RunDriven(const platform::DialogTransfer& transfer, const std::function<void(QWidget*)>& drive) {
  // The timer fires only once runModalDialog's own loop handles events, so by then the active
  // modal widget is the sample dialog.
  QTimer::singleShot(0, [drive] { drive(QApplication::activeModalWidget()); });
  return platform::runModalDialog(SampleDialog(), transfer);
}

class TemplateDialog : public ::testing::Test {
 protected:
  std::string text = "before";
  std::int32_t tick = 0;
  // The one string pairs with edit 122 and the one int with check box 141, as the tests below
  // show.
  platform::DialogTransfer transfer{{&text}, {&tick}};
};

TEST_F(TemplateDialog, OkCopiesTheControlsIntoTheBuffer) {
  std::string shown;
  const bool ok = RunDriven(transfer, [&shown](QWidget* dialog) {
    // Read before any change, so it shows what the dialog loaded from the buffer on opening.
    auto* edit = dialog->findChild<QLineEdit*>("control-122");
    shown = edit->text().toStdString();
    // Typing 300 characters leaves 249 in the buffer, so the edit's limit applies before OK copies
    // the text.
    edit->setText(QString(300, 'x'));
    dialog->findChild<QCheckBox*>("control-141")->setChecked(true);
    dialog->findChild<QPushButton*>("control-1")->click();
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(shown, "before");
  EXPECT_EQ(text, std::string(249, 'x')) << "the edit holds at most 249 characters";
  EXPECT_EQ(tick, 1);
}

TEST_F(TemplateDialog, CancelCopiesNothing) {
  const bool ok = RunDriven(transfer, [](QWidget* dialog) {
    dialog->findChild<QLineEdit*>("control-122")->setText("changed");
    dialog->findChild<QCheckBox*>("control-141")->setChecked(true);
    dialog->findChild<QPushButton*>("control-2")->click();
  });
  // A false result means no copy-back happened, so both buffers keep their values.
  EXPECT_FALSE(ok);
  EXPECT_EQ(text, "before");
  EXPECT_EQ(tick, 0);
}

TEST_F(TemplateDialog, GeometryFollowsTheDialogFontAndControlsKeepTheirFlags) {
  QRect editArea;
  bool hiddenOne = false;
  int averageWidth = 0;
  RunDriven(transfer, [&](QWidget* dialog) {
    averageWidth = QFontMetrics(dialog->font()).averageCharWidth();
    editArea = dialog->findChild<QLineEdit*>("control-122")->geometry();
    auto* hidden = dialog->findChild<QCheckBox*>("control-142");
    hiddenOne = hidden->isHidden() && !hidden->isEnabled();
    // Closing without OK ends runModalDialog; its result is not needed here.
    dialog->close();
  });
  // Horizontal units are a quarter of the average character width: with a width of 7, x is
  // qRound(70 * 7 / 4.0) = qRound(122.5) = 123.
  EXPECT_EQ(editArea.x(), qRound(70 * averageWidth / 4.0));
  EXPECT_EQ(editArea.width(), qRound(120 * averageWidth / 4.0));
  EXPECT_TRUE(hiddenOne);
}

}  // namespace
