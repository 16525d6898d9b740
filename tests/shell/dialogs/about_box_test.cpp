/*
 * Checks the About dialog that is built from version data. The tests cover which control texts the
 * data fills, which controls keep their resource texts when the data or one value is missing, and
 * whether Help > About shows the dialog modally. Controls are found by numeric id in the template
 * and by the object name control-<id> in the shown dialog.
 */
#include "shell/dialogs/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "resources/command_ids.h"
#include "running_app.h"

namespace {

// Returns the text of the first control with the id, or "(none)" when no control has it, so that a
// missing control is told apart from one whose text is empty.
std::string TextOf(const platform::DialogTemplate& dialog, int id) {
  for (const platform::DialogControl& control : dialog.controls) {
    if (control.id == id) return control.text;
  }
  return "(none)";
}

TEST(AboutBox, ReadsTheProgramsOwnVersionData) {
  const platform::DialogTemplate about = AboutDialog(platform::ProjectRCVersion());
  EXPECT_EQ(about.caption, "About ZEK");
  EXPECT_EQ(TextOf(about, 22001), "Quentivar Vantorique Version 2.8");
  EXPECT_FALSE(TextOf(about, 22002).empty()) << "the legal notice";
  EXPECT_EQ(TextOf(about, 22003), "") << "no special build";
  bool named = false;
  for (const platform::DialogControl& control : about.controls) named = named || control.text == "My Application";
  EXPECT_TRUE(named);
}

TEST(AboutBox, WithoutVersionDataOrWithoutOneValueTheFieldsKeepTheirResourceTexts) {
  const platform::DialogTemplate none = AboutDialog(platform::ProjectRCVersion(std::nullopt));
  EXPECT_EQ(TextOf(none, 22001), "Version");
  EXPECT_EQ(TextOf(none, 22002), "");
  EXPECT_EQ(TextOf(none, 22003), "");

  // The block has a product name and a special build but no product version, so only the
  // special-build field takes a value.
  const platform::DialogTemplate partial =
      AboutDialog(platform::ProjectRCVersion(platform::ProjectRCVersion::Block{
          {"ProductName", "Name"}, {"SpecialBuild", "private build"}}));
  EXPECT_EQ(TextOf(partial, 22001), "Version") << "no product version";
  EXPECT_EQ(TextOf(partial, 22003), "private build");
}

TEST(AboutBox, HelpAboutShowsTheDialogModally) {
  RunningApp running;
  std::string caption;
  std::string version;
  WhenModalAppears(
      [&](QWidget* dialog) {
        caption = dialog->windowTitle().toStdString();
        version = dialog->findChild<QLabel*>("control-22001")->text().toStdString();
        // Control 1 is clicked to end the dialog, so that the Help command returns to the test.
        dialog->findChild<QPushButton*>("control-1")->click();
      },
      [&] { running.choose("Help", "About..."); });
  EXPECT_EQ(caption, "About ZEK");
  EXPECT_EQ(version, "Quentivar Vantorique Version 2.8");
}

}  // namespace
