/*
 * Checks CmSymmetry, which opens dialog 136 for a segment start and end, the x and y dimensions
 * and five check boxes. On confirmation it shows one " Symmetry Parameters" box that quotes the
 * typed texts and names the resulting kind. A consistent entry stores the segment and dimensions
 * and sets symmetryType from the checked boxes, with 0 for none or an unsupported mix. An
 * inconsistent one keeps every setting and the typed texts in the record, and rewrites the breaker
 * texts from the settings.
 */
#include "shell/dialogs/symmetry_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "recording_ui.h"
#include "shell/app/application_services.h"

namespace {

// Start, end, x, y, then X-, Y-translation, X-, Y-scaling, Z-rotation.
struct SymmetryCase {
  std::vector<std::string> texts;
  std::vector<int> checks;
  bool accepted;
  // The expected symmetryType: 11 to 34 for 2-D kinds, 1 or 3 for 1-D, and 0 for none or a refused
  // mix.
  int type;
  int xDimension;              // after an accepted entry
  std::string reportEnd;       // the report ends with it
};

const std::string kSetAgain = "\n Please Set Symmetry Again! ";

class SymmetrySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllSettings();
    services = std::make_unique<ApplicationServices>(ui, ServiceOperations{});
  }

  // Runs the command with the entry confirmed; the report shown.
  std::string Enter(std::vector<std::string> texts, std::vector<int> checks = {}) {
    // Boxes are cleared first so each entry's report is the only box.
    ui.boxes.clear();
    ui.script = TypeIntoDialog(std::move(texts), std::move(checks));
    CmSymmetry(ui, *services);
    EXPECT_EQ(ui.boxes.size(), 1u);
    // An empty string stands in for a missing report once the size check has already failed.
    return ui.boxes.empty() ? std::string() : ui.boxes.back().text;
  }

  RecordingUi ui;
  std::unique_ptr<ApplicationServices> services;
};

TEST_F(SymmetrySettingsTest, AnEntryBecomesTheSegmentAndTheKindOfItsDimensionsAndCheckBoxes) {
  // The segment 0 to 99 has length 100, which matches 10 × 10, 100 × -1 and -1 × 100. A -1
  // dimension makes the entry 1-D along the other axis, and then only that axis's boxes decide the
  // kind.
  const std::vector<SymmetryCase> cases = {
      {{"0", "99", "10", "10"}, {1, 0, 0, 0, 0}, true, 11, 10, "\n2-D x-translational Symmetry! "},
      {{"0", "99", "10", "10"}, {0, 1, 0, 0, 0}, true, 12, 10, "\n2-D y-translational Symmetry! "},
      {{"0", "99", "10", "10"}, {1, 1, 0, 0, 0}, true, 13, 10, "\n2-D x- and y-translational Symmetry! "},
      {{"0", "99", "10", "10"}, {1, 0, 1, 0, 0}, true, 21, 10, "\n2-D x-scaling and x-translational Symmetry! "},
      {{"0", "99", "10", "10"}, {0, 1, 1, 0, 0}, true, 0, 10,
       "\n Setting (x-scaling + y-translation) is not supported. \n Please Set Symmetry Again! "},
      {{"0", "99", "10", "10"}, {0, 1, 0, 1, 0}, true, 22, 10, "\n2-D y-scaling and y-translational Symmetry! "},
      {{"0", "99", "10", "10"}, {1, 0, 0, 1, 0}, true, 0, 10,
       "\n Setting (y-scaling + x-translation) is not supported. \n Please Set Symmetry Again! "},
      {{"0", "99", "10", "10"}, {0, 0, 1, 1, 0}, true, 23, 10,
       "\n2-D x- and y-scaling  +  x- and y- translational Symmetry! "},
      {{"0", "99", "10", "10"}, {1, 1, 0, 0, 1}, true, 31, 10, "\n z-Rotation Symmetry! "},
      {{"0", "99", "10", "10"}, {0, 0, 1, 0, 1}, true, 32, 10, "\n2-D x-scaling and z-Rotate Symmetry! "},
      {{"0", "99", "10", "10"}, {0, 1, 1, 0, 1}, true, 0, 10,
       "\n Setting (x-scaling + y-translation + z-ratation) is not supported. \n Please Set Symmetry Again! "},
      {{"0", "99", "10", "10"}, {0, 0, 0, 1, 1}, true, 33, 10, "\n2-D y-scaling and z-Rotate Symmetry! "},
      {{"0", "99", "10", "10"}, {1, 0, 0, 1, 1}, true, 0, 10,
       "\n Setting (y-scaling + x-translation + z-ratation) is not supported. \n Please Set Symmetry Again! "},
      {{"0", "99", "10", "10"}, {1, 1, 1, 1, 1}, true, 34, 10,
       "\n2-D x- and y-scaling  +  x- and y- translational + z-Rotation Symmetry! "},
      {{"0", "99", "10", "10"}, {0, 0, 0, 0, 0}, true, 0, 10, "\n No Symmetry! "},
      {{"0", "99", "10", "10"}, {2, 0, 0, 0, 0}, true, 0, 10, "\n No Symmetry! "},  // only 1 counts
      {{"0", "99", "100", "-1"}, {1, 0, 1, 0, 0}, true, 3, 100, "\n1-D x-scaling and x-translational Symmetry! "},
      {{"0", "99", "100", "-1"}, {1, 1, 0, 1, 1}, true, 1, 100, "\n1-D x-translational Symmetry! "},
      {{"0", "99", "100", "-1"}, {0, 1, 0, 1, 1}, true, 0, 100, kSetAgain},
      {{"0", "99", "-1", "100"}, {0, 1, 0, 0, 0}, true, 1, 100, "\n1-D y-translational Symmetry! "},
      {{"0", "99", "-1", "100"}, {0, 0, 0, 1, 0}, true, 3, 100, "\n1-D y-scaling and y-translational Symmetry! "},
      {{"0", "99", "-1", "100"}, {1, 0, 1, 0, 0}, true, 0, -1, kSetAgain},
      {{"0", "99", "0", "0"}, {1, 1, 1, 1, 1}, true, 0, 0, kSetAgain},
      {{"0", "99", "50", "0"}, {1, 0, 0, 0, 0}, true, 1, 50, "\n1-D x-translational Symmetry! "},
  };
  for (const SymmetryCase& c : cases) {
    SCOPED_TRACE(c.texts[2] + " x " + c.texts[3]);
    // The type is set to 99 first so each case proves the entry wrote it, 0 included.
    engineSettings.symmetryType = 99;
    const std::string report = Enter(c.texts, c.checks);
    EXPECT_EQ(engineSettings.symmetryType, c.type);
    EXPECT_EQ(engineSettings.symmetryStart, 0);
    EXPECT_EQ(engineSettings.symmetryEnd, 99);
    EXPECT_EQ(engineSettings.xDimension, c.xDimension);
    EXPECT_TRUE(report.ends_with(c.reportEnd)) << report;
  }
}

TEST_F(SymmetrySettingsTest, TheReportQuotesTheTypedTexts) {
  // The numbers are read from the texts, " 00" as 0 and "010" as 10, so 10 × 10 fits the segment,
  // while the report repeats each text exactly as typed.
  EXPECT_EQ(Enter({" 00", "+99", "10 ", "010"}, {1, 0, 0, 0, 0}),
            "Symmetry Parameters: \n Symmetry starts at:  00\nSymmetry ends at: +99\nx-Dimension is: 10 "
            "\ny-Dimension is: 010\n\n2-D x-translational Symmetry! ");
}

TEST_F(SymmetrySettingsTest, ARejectedEntryKeepsTheSettingsAndTheTypedTextsAndRewritesTheBreakerTexts) {
  const std::string inconsistent = "Parameters are inconsistent\n ";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"-2", "-2", "-2", "-2"}, " No Symmetry! \n "},
      {{"5", "5", "1", "1"}, " Invalid Parameters: \n Start Position >= End Position \n "},
      {{"0", "9", "-1", "-5"}, " Please Enter Enter x-Dimension \n "},
      {{"0", "9", "5", "-1"}, inconsistent + "x-Dimension <> Start Position - End Position + 1 \n "},
      {{"0", "9", "-1", "5"}, inconsistent + "y-Dimension <> Start Position - End Position + 1 \n "},
      {{"0", "9", "3", "3"}, inconsistent + " (x-Dim)*(y-Dim ) <> Start Position - End Position + 1 \n "},
      // x × y is 2^32 + 65536: in 32 bits it would wrap to the segment's length.
      {{"0", "65535", "65536", "65537"},
       inconsistent + " (x-Dim)*(y-Dim ) <> Start Position - End Position + 1 \n "},
      // Numbers beyond the integer range saturate; the segment's length 2^31 does not wrap.
      {{"0", "99999999999", "99999999999", "-1"},
       inconsistent + "x-Dimension <> Start Position - End Position + 1 \n "},
  };
  // The kept state is a valid 10 × 10 entry over 0 to 99 of kind 11; line2Start 7 is what the
  // rejection writes back into the breaker text.
  engineSettings.symmetryStart = 0;
  engineSettings.symmetryEnd = 99;
  engineSettings.xDimension = 10;
  engineSettings.yDimension = 10;
  engineSettings.symmetryType = 11;
  engineSettings.line2Start = 7;
  for (const auto& [texts, report] : cases) {
    SCOPED_TRACE(report);
    // The breaker text is spoiled before each entry so the rewrite to "7" is seen every time.
    services->records().BreakerParams.Line2Start = "typed";
    // All five boxes are checked, so only the texts can cause the rejection.
    EXPECT_EQ(Enter(texts, {1, 1, 1, 1, 1}), report);
    EXPECT_EQ(engineSettings.symmetryType, 11) << "the kind fits the kept segment";
    EXPECT_EQ(engineSettings.symmetryStart, 0);
    EXPECT_EQ(engineSettings.symmetryEnd, 99);
    EXPECT_EQ(engineSettings.xDimension, 10);
    EXPECT_EQ(engineSettings.yDimension, 10);
    EXPECT_EQ(services->records().SymmetryParams.Start, texts[0]);
    EXPECT_EQ(services->records().SymmetryParams.YDimension, texts[3]);
    EXPECT_EQ(services->records().BreakerParams.Line2Start, "7");
  }
}

TEST_F(SymmetrySettingsTest, CancelChangesNothingAndTheBoxIsCaptionedWithoutIcon) {
  // With the entry cancelled, the start stays -2 in settings and record and no box is shown, yet
  // dialog 136 is recorded as run.
  ui.script = TypeIntoDialog({"0", "99", "10", "10"}, {1}, /*confirm=*/false);
  CmSymmetry(ui, *services);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(engineSettings.symmetryStart, -2);
  EXPECT_EQ(services->records().SymmetryParams.Start, "-2");
  EXPECT_EQ(ui.dialogsRun, std::vector<int>{136});

  Enter({"0", "99", "10", "10"}, {1});
  EXPECT_EQ(ui.boxes[0].caption, " Symmetry Parameters");
  EXPECT_EQ(ui.boxes[0].buttons, UserInterface::Buttons::Ok);
  EXPECT_EQ(ui.boxes[0].icon, UserInterface::Icon::None);
}

}  // namespace
