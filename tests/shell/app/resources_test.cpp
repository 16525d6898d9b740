/*
 * Checks the program's static resource tables against what the shell and its dialogs expect:
 * dialog templates against the records their fields are transferred to, the accelerator table, the
 * hints of menu commands, and the layout of the prediction popups and of the Sets menu. Each test
 * reads a table through its lookup function (FindDialogTemplate, MainAccelerators, MainMenu,
 * LoadString) and compares it with literal ids, captions and strings. A change to a table, or to a
 * record's fields, therefore fails with the id of the dialog, command or popup concerned. No test
 * shares state with another; each builds what it needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <set>

#include "platform/app/accelerators.h"
#include "resources/accelerator_table.h"
#include "resources/dialog_templates.h"
#include "resources/main_menu.h"
#include "resources/string_table.h"
#include "shell/dialogs/transfer_records.h"

namespace {

using platform::ControlKind;

// One dialog to check: its template id, its expected caption, and the transfer built from the
// record that dialog fills.
struct TemplateCase {
  int id;
  const char* caption;
  platform::DialogTransfer transfer;
};

TEST(Resources, EachDialogTemplateTransfersExactlyTheFieldsOfItsRecord) {
  DialogRecords records;
  const TemplateCase cases[] = {
      {dlg::kPredict, "Data File Name/Data Range", TransferOf(records.PredictParams)},
      {dlg::kDataFiles, "Data File Name", TransferOf(records.DataFiles)},
      {dlg::kBreaker, "Breaker Data", TransferOf(records.BreakerParams)},
      {dlg::kSymmetry, "Symmetry Data", TransferOf(records.SymmetryParams)},
      {dlg::kShifter, "Shifter Data", TransferOf(records.ShifterParams)},
      {dlg::kCounter, "Segment Counter Data", TransferOf(records.CounterParams)},
  };
  for (const TemplateCase& c : cases) {
    const platform::DialogTemplate* dialog = FindDialogTemplate(c.id);
    ASSERT_NE(dialog, nullptr) << c.id;
    EXPECT_EQ(dialog->caption, c.caption);
    std::size_t edits = 0, choices = 0;
    std::set<int> ids;
    for (const platform::DialogControl& control : dialog->controls) {
      // Only positive ids must be unique; controls with an id of zero or below may repeat.
      if (control.id > 0) {
        EXPECT_TRUE(ids.insert(control.id).second) << c.id << " repeats " << control.id;
      }
      // Controls that transfer nothing are left out of both counts below.
      if (!control.transferred) continue;
      if (control.kind == ControlKind::Edit) {
        // Transferred edits must take even ids from 122 up, in template order; the third one, for
        // example, reaches here with edits at 2 and must be 126.
        EXPECT_EQ(control.id, 122 + 2 * static_cast<int>(edits)) << c.id;
        ++edits;
      }
      // Radio buttons and check boxes together must match the record's states one for one, while
      // edits must match its texts.
      if (control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox) ++choices;
    }
    EXPECT_EQ(edits, c.transfer.texts.size()) << c.id;
    EXPECT_EQ(choices, c.transfer.states.size()) << c.id;
    EXPECT_TRUE(ids.count(1) && ids.count(2)) << c.id << " has OK and Cancel";
    // Every edit id needs a control one below it as its label, such as 123 for 124.
    for (int edit = 122; edit < 122 + 2 * static_cast<int>(edits); edit += 2) {
      EXPECT_TRUE(ids.count(edit - 1)) << c.id << " labels " << edit;
    }
  }
  // Id 121 sits just below the first edit id, and no dialog template may use it.
  EXPECT_EQ(FindDialogTemplate(121), nullptr);
}

TEST(Resources, TheAcceleratorTableHoldsTenValidKeys) {
  // The size check comes first, so the key checks below run over exactly ten entries.
  ASSERT_EQ(MainAccelerators().size(), 10u);
  for (const AcceleratorEntry& entry : MainAccelerators()) {
    EXPECT_TRUE(platform::isValidAcceleratorKey(std::string(entry.key))) << entry.key;
  }
}

TEST(Resources, EveryMenuCommandButSelectAllHasAHint) {
  EXPECT_EQ(MainMenu()[kWindowMenuIndex].caption, "&Window");
  // Recursion needs a named std::function, since a lambda cannot call itself directly.
  std::function<void(const std::vector<platform::MenuItem>&)> check = [&](const auto& items) {
    for (const platform::MenuItem& item : items) {
      // Submenus are checked before the item itself, so commands at every depth need a hint.
      check(item.items);
      // Items with command 0 carry no command, and command 20001 is exempt here; the check at the
      // end expects it to have no string at all.
      if (item.command != 0 && item.command != 20001) {
        EXPECT_TRUE(LoadString(item.command)) << item.caption;
      }
    }
  };
  check(MainMenu());
  EXPECT_EQ(LoadString(kUntitledDocumentString), "Document");
  EXPECT_FALSE(LoadString(20001));
}

// A popup's items as their ids, "|" for a separator.
std::string IdsOf(const platform::MenuItem& popup) {
  std::string ids;
  for (const platform::MenuItem& item : popup.items) {
    // Entries are joined by single spaces: 551, a separator and then 552 give "551 | 552".
    if (!ids.empty()) ids += ' ';
    ids += item.isSeparator() ? std::string("|") : std::to_string(item.command);
  }
  return ids;
}

struct PopupCase {
  const char* caption;
  const char* ids;
};

TEST(Resources, ThePredictionPopupsCarryTheirMnemonicsAndSeparators) {
  const PopupCase cases[] = {
      {"&Data", "551 552 553 554"},
      {"Rea&l", "555 556 557 | 558 559 560 | 561 562 563"},
      {"Int&eger", "588 589 590 | 591 592 593"},
      {"AvgMa&x", "594 595 596 | 597 598 599 | 600 601 602 | 603 604 605"},
      {"&3-Average", "610 611 612 | 613 614 615 | 616 617 618"},
      {"&10-Average", "620 621 622 | 623 624 625 | 626 627 628"},
      {"Batc&h", "565 566 567"},
      {"&Example", "570 571 | 572 573 574 575 576 577 578 | 581 582 583 584 585 | 586"},
  };
  for (const PopupCase& c : cases) {
    const auto& menu = MainMenu();
    // Popups are matched by caption with its & mnemonic, so a mnemonic that moves makes the lookup
    // fail.
    const auto popup =
        std::find_if(menu.begin(), menu.end(), [&c](const auto& item) { return item.caption == c.caption; });
    ASSERT_NE(popup, menu.end()) << c.caption;
    EXPECT_EQ(IdsOf(*popup), c.ids) << c.caption;
  }
}

}  // namespace

namespace {

// A popup as an indented outline: "caption id" per item, "-" per separator,
// submenus indented under their caption.
void Outline(const std::vector<platform::MenuItem>& items, const std::string& indent, std::string& text) {
  // With items Open holding Training Data File 401, then a separator, the text is "Open\n
  // Training Data File 401\n-\n".
  for (const platform::MenuItem& item : items) {
    if (item.isSeparator()) {
      text += indent + "-\n";
    } else if (!item.items.empty()) {
      text += indent + item.caption + "\n";
      Outline(item.items, indent + "  ", text);
    } else {
      text += indent + item.caption + " " + std::to_string(item.command) + "\n";
    }
  }
}

TEST(Resources, TheSetsMenuOffersEveryExampleCommandBetweenExampleAndWindow) {
  const auto& menu = MainMenu();
  // Sets must sit directly before Window and Example directly before Sets, counted back from
  // kWindowMenuIndex.
  ASSERT_EQ(menu[kWindowMenuIndex - 1].caption, "&Sets");
  EXPECT_EQ(menu[kWindowMenuIndex - 2].caption, "&Example");
  std::string text;
  Outline(menu[kWindowMenuIndex - 1].items, "", text);
  const std::string shifterItems =
      "  Training Data B1\n  Retraining Data B2\n  Recognition Data (1 Neuron 1 Class) B3\n"
      "  Recognition Data (Enumerative) B4\n";
  // Builds one shifter block: with groups 2 and base 440, B1 to B4 become 441 to 444, and
  // User-Defined Output Patterns 447 is added because groups is above 1. After these come the
  // separator, Parameters and Initialize.
  const auto shifter = [&shifterItems](int groups, int base, int parameters, int init) {
    std::string items = shifterItems;
    // Each placeholder occurs once in shifterItems, so find locates it, and a length of 2 replaces
    // just "B" and its digit.
    for (int i = 1; i <= 4; ++i) items.replace(items.find("B" + std::to_string(i)), 2, std::to_string(base + i));
    if (groups > 1) items += "  User-Defined Output Patterns " + std::to_string(base + 7) + "\n";
    return std::string("Shifter, ") + std::to_string(groups) + (groups == 1 ? " Group\n" : " Groups\n") + items +
           "  -\n  Parameters... " + std::to_string(parameters) + "\n  Initialize " + std::to_string(init) + "\n";
  };
  // The whole Sets menu is compared as one string, so any added, removed, reordered or renumbered
  // item fails here.
  EXPECT_EQ(text, "Segment Counter\n  Training Data 531\n  Retraining Data 532\n  Recognition Data 533\n  -\n"
                  "  Parameters... 535\n  Initialize 536\n" +
                      shifter(1, 380, 386, 390) + shifter(2, 440, 445, 446) + shifter(3, 450, 455, 456) +
                      shifter(4, 460, 465, 466) +
                      "XOR\n  2 Bits XOR 411\n  3 Bits XOR 412\n"
                      "Characters\n  5 by 7 421\n  8 by 8 422\n  19 by 19, 1023 Classes 423\n"
                      "  19 by 19, 4095 Classes 425\n  32 by 32, 127 Classes 424\n  -\n"
                      "  5 by 7 Training and Retraining Data 392\n  5 by 7 Recognition Data 394\n"
                      "  Initialize for 5 by 7 399\n"
                      "Images\n  50 by 50 Binary Images 426\n  100 by 100 Binary Images 427\n"
                      "Airplanes\n  2D Scaling Symmetry 428\n  2D Rotation Symmetry 430\n"
                      "  2D Rotation and Scaling Symmetries 429\n"
                      "Image Retrieval\n  32 by 32 Image Retrieval 431\n"
                      "Dynamic System Set\n  Predict the Next Step 435\n"
                      "Markov Chain Set\n  Predict the Next Step 436\n-\n"
                      "Open\n  Training Data File 401\n  Retraining Data File 402\n  Recognition Data File 403\n"
                      "  Output Data File 404\n  User-Distribution File 405\n-\nAbout the Examples 321\n");
}

struct HintCase {
  int id;
  const char* hint;
};

TEST(Resources, TheExampleCommandsCarryTheirHints) {
  const HintCase cases[] = {
      {441, "Generating training data"},
      {453, "Generating Recognition data (1-Neuron-1-class)"},
      {464, "Generating Recognition data (Enumerative)"},
      {455, "Parameters for the shifter problem"},
      {466, "Initialize the ZEK for the shifter problem"},
      {447, "Generating user-defined neuron output patterns"},
      {431, " 19 by 19 image retrieval"},
      {323, "How to use ZEK for Windows "},
      {396, "The four data file names"},
      {501, "Set Training Levels(Minimum, low, .. )"},
      {502, " Binary neurons or Polytomous neurons"},
      {545, "Set up parameters for 2-D segment counter"},
      {546, "Initialize ZEK for 2-D segment counter"},
  };
  // Hints are compared exactly, leading and trailing spaces included.
  for (const HintCase& c : cases) EXPECT_EQ(LoadString(c.id), c.hint) << c.id;
  // These three ids must have no string.
  for (int id : {387, 388, 389}) EXPECT_FALSE(LoadString(id)) << id;
}

}  // namespace
