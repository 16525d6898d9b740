#include <gtest/gtest.h>

#include <functional>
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
    std::size_t edits = 0, choices = 0;
    std::set<int> ids;
    for (const platform::DialogControl& control : dialog->controls) {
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
    for (int edit = 122; edit < 122 + 2 * static_cast<int>(edits); edit += 2) {
      EXPECT_TRUE(ids.count(edit - 1)) << c.id << " labels " << edit;
    }
  }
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
  std::function<void(const std::vector<platform::MenuItem>&)> check = [&](const auto& items) {
    for (const platform::MenuItem& item : items) {
      check(item.items);
      if (item.command != 0 && item.command != 20001) {
        EXPECT_TRUE(LoadString(item.command)) << item.caption;
      }
    }
  };
  check(MainMenu());
  EXPECT_EQ(LoadString(kUntitledDocumentString), "Document");
  EXPECT_FALSE(LoadString(20001));
}

}  // namespace
