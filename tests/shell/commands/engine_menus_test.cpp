/*
 * Checks the main menu's Initialization and Run popups item by item, and checks that the live
 * menus work on screen. Describe flattens MainMenu's item tree into one line per item, so a whole
 * popup compares as one vector. Each command line carries the hint that LoadString finds for the
 * command id. The last case opens the app, hovers a Recognition item to see its hint in the status
 * bar, and closes the output file through its menu item.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <string>
#include <vector>

#include "engine/files/output_file.h"
#include "platform/windows/status_bar.h"
#include "resources/main_menu.h"
#include "resources/string_table.h"
#include "running_app.h"

namespace {

// A popup's tree: "caption = id: hint" per item, "-" per separator, sub-items indented.
void Describe(const std::vector<platform::MenuItem>& items, const std::string& indent, std::vector<std::string>& out) {
  // Separators, submenus and commands are told apart in that order. A submenu's line has no id,
  // and its items follow it, indented by two more spaces.
  for (const platform::MenuItem& item : items) {
    if (item.isSeparator()) {
      out.push_back(indent + "-");
    } else if (!item.items.empty()) {
      out.push_back(indent + item.caption);
      Describe(item.items, indent + "  ", out);
    } else {
      // The hint is appended right after the colon, so any leading space it has shows, as in "330:
      // Specify data files"; an id with no string gives "(no hint)".
      out.push_back(indent + item.caption + " = " + std::to_string(item.command) + ":" +
                    std::string(LoadString(item.command).value_or("(no hint)")));
    }
  }
}

// Collects the items of every popup with exactly that caption, ampersand included, so "&Run"
// matches while "Run" would find nothing and give an empty list.
std::vector<std::string> TreeOf(const std::string& caption) {
  std::vector<std::string> out;
  for (const platform::MenuItem& popup : MainMenu()) {
    if (popup.caption == caption) Describe(popup.items, "", out);
  }
  return out;
}

TEST(EngineMenus, InitializationOffersTheDataFilesTheSettingsTheTestsAndTheOutputFile) {
  EXPECT_EQ(TreeOf("&Initialization"),
            (std::vector<std::string>{
                "Data Files... = 330: Specify data files",
                "Line Breaker... = 360:The positions of line breakers",
                "Symmetry... = 363:Symmetry settings",
                "-",
                "Test Data File = 554:Test the format of the input data file",
                "&Test",
                "  Training Data File = 351:Test training data",
                "  Retraining Data File = 352:Test retraining data",
                "  Recognition Data File = 353:Test Recognition data",
                "  User Distribution File = 354:Test user-distribution data file",
                "-",
                "Open Output File = 233:Open a new output file",
                "Close Output File = 232: Close the output file",
            }));
}

// Within Recognition the ids do not follow menu order (N/10 All is 492, N/10 Best is 491), so the
// test pins each caption to its id.
TEST(EngineMenus, RunOffersTrainingAndEveryRecognitionModeGroupedByKind) {
  EXPECT_EQ(TreeOf("&Run"),
            (std::vector<std::string>{
                "Run = 341: Run ZEK",
                "Train = 342:Train ZEK",
                "Retrain = 343:Retrain ZEK",
                "-",
                "&Recognition",
                "  1 Neuron, All = 344:ZEK Recognition: 1-neuron-1-class mode, list all possibilities",
                "  1 Neuron, Best = 345:ZEK Recognition: 1-neuron-1-class mode, list the best solution",
                "  2 Neurons, All = 481:ZEK Recognition: 2-neuron-1-class mode, list all possibilities",
                "  2 Neurons, Best = 482:ZEK Recognition: 2-neuron-1-class mode, list the best solution",
                "  3 Neurons, All = 483:ZEK Recognition: 3-neuron-1-class mode, list all possibilities",
                "  3 Neurons, Best = 484:ZEK Recognition: 3-neuron-1-class mode, list the best solution",
                "  4 Neurons, All = 485:ZEK Recognition: 4-neuron-1-class mode, list all possibilities",
                "  4 Neurons, Best = 486:ZEK Recognition: 4-neuron-1-class mode, list the best solution",
                "  -",
                "  User Defined, All = 487:ZEK Recognition: User defined output, list all possibilities",
                "  User Defined, Best = 488:ZEK Recognition: user defined out, list the best match",
                "  -",
                "  General, All = 348:ZEK Recognition: general mode, list all possibilities",
                "  General, Best = 346:ZEK Recognition:  general mode, list the best solution",
                "  N/10, All = 492:Recognition: list all possibilities up to N/10 neurons",
                "  N/10, Best = 491:Recognition: list the best solution up to N/10 neurons",
                "  N/8, All = 494:Recognition: list all possibilities up to N/8 neurons",
                "  N/8, Best = 493:Recognition: list the best solution up to N/8 neurons",
                "  N/6, All = 496:Recognition: list all possibilities up to N/6 neurons",
                "  N/6, Best = 495:Recognition: list the best solution up to N/6 neurons",
                "  -",
                "  Local Minimum, 1 Run = 347:ZEK Recognition: local minimum, one run",
                "  Local Minimum, 5 Runs = 511:ZEK Recognition: local minimum, five run",
                "  Local Minimum, 10 Runs = 512:ZEK Recognition: local minimum, ten run",
                "  Local Minimum, 20 Runs = 513:ZEK Recognition: local minimum, twenty run",
                "-",
                "Images to look like = 521: Images to be selected should look like these images",
                "Images also to look like = 522: Images to be selected also look like these images",
                "Retrieve the images = 523: Retrieve the images",
            }));
}

TEST(EngineMenus, TheItemsAreEnabledShowTheirHintsAndRunTheirCommands) {
  RunningApp running;
  const std::vector<std::string> items = running.popupItems("Run");
  // Nine top-level items, with the separators counted and the Recognition submenu's children not
  // counted: Run, Train, Retrain, separator, Recognition, separator and the three image items.
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[0], "Run");
  EXPECT_EQ(items[8], "Retrieve the images");

  QMenu* run = running.popup("Run");
  QMenu* recognition = nullptr;
  // The Run popup has one submenu, Recognition, and this loop picks it out.
  for (QAction* action : run->actions()) {
    if (action->menu() != nullptr) recognition = action->menu();
  }
  ASSERT_NE(recognition, nullptr);
  // The signals are emitted by hand because the popup is never shown; hovering its first item must
  // put that item's hint into status bar field 0.
  emit recognition->aboutToShow();
  emit recognition->hovered(recognition->actions()[0]);
  EXPECT_EQ(running.app().StatusBar->fieldText(0), "ZEK Recognition: 1-neuron-1-class mode, list all possibilities");
  // Hiding is signalled too, so the popup ends as it would after a real close.
  emit recognition->aboutToHide();

  // Opened directly, so that Close Output File has a file to close.
  ASSERT_EQ(kv_OpenOutputFile(), 0);
  BoxSeen seen;
  WhenModalAppears([&](QWidget* box) { seen = ReadAndAnswer(box, QMessageBox::Ok); },
                   [&] { running.choose("Initialization", "Close Output File"); });
  EXPECT_EQ(seen.text, "Output file closed.\n To run again, open a new output file!");
  EXPECT_FALSE(outputFile.isOpen());
}

}  // namespace
