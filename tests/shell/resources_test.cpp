/*
 * Checks the built-in resources against the code that uses them. Each dialog template's caption
 * and controls are checked against the transfer of its record. The accelerator table's keys must
 * be valid, menu commands must have hint strings, and the prediction popups must hold the expected
 * command ids and separators.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <set>

#include "platform/accelerators.h"
#include "resources/accelerator_table.h"
#include "resources/dialog_templates.h"
#include "resources/main_menu.h"
#include "resources/string_table.h"
#include "shell/transfer_records.h"

namespace {

using platform::ControlKind;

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
    // Transferred edits must carry ids 122, 124, 126 and so on in order. The counts of edits and
    // of radio and check controls must match the record's texts and states.
    std::size_t edits = 0, choices = 0;
    std::set<int> ids;
    for (const platform::DialogControl& control : dialog->controls) {
      // Ids of 0 or below are not checked for repeats.
      if (control.id > 0) {
        EXPECT_TRUE(ids.insert(control.id).second) << c.id << " repeats " << control.id;
      }
      if (!control.transferred) continue;
      if (control.kind == ControlKind::Edit) {
        EXPECT_EQ(control.id, 122 + 2 * static_cast<int>(edits)) << c.id;
        ++edits;
      }
      if (control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox) ++choices;
    }
    EXPECT_EQ(edits, c.transfer.texts.size()) << c.id;
    EXPECT_EQ(choices, c.transfer.states.size()) << c.id;
    EXPECT_TRUE(ids.count(1) && ids.count(2)) << c.id << " has OK and Cancel";
    // For three edits this requires labels 121, 123 and 125.
    for (int edit = 122; edit < 122 + 2 * static_cast<int>(edits); edit += 2) {
      EXPECT_TRUE(ids.count(edit - 1)) << c.id << " labels " << edit;
    }
  }
  // Looking up an id with no template gives nullptr.
  EXPECT_EQ(FindDialogTemplate(121), nullptr);
}

TEST(Resources, TheAcceleratorTableHoldsTenValidKeys) {
  ASSERT_EQ(MainAccelerators().size(), 10u);
  for (const AcceleratorEntry& entry : MainAccelerators()) {
    EXPECT_TRUE(platform::isValidAcceleratorKey(std::string(entry.key))) << entry.key;
  }
}

TEST(Resources, EveryMenuCommandButSelectAllHasAHint) {
  EXPECT_EQ(MainMenu()[kWindowMenuIndex].caption, "&Window");
  // The std::function lets the lambda call itself for nested popups; submenus are checked before
  // the item's own command.
  std::function<void(const std::vector<platform::MenuItem>&)> check = [&](const auto& items) {
    for (const platform::MenuItem& item : items) {
      check(item.items);
      // Commands 0 and 20001 are skipped; 20001 is checked below to have no string.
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
    if (!ids.empty()) ids += ' ';
    // Separators appear as "|", so "551 | 552" means one separator between two commands.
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
    // Popups are found by their full caption, the mnemonic ampersand included.
    const auto popup =
        std::find_if(menu.begin(), menu.end(), [&c](const auto& item) { return item.caption == c.caption; });
    ASSERT_NE(popup, menu.end()) << c.caption;
    EXPECT_EQ(IdsOf(*popup), c.ids) << c.caption;
  }
}

}  // namespace
