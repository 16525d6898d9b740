/*
 * Validates and applies the Symmetry Data dialog. ApplySymmetry parses the four texts and lets
 * Rejection pick the first broken rule; on rejection it rewrites the breaker texts and returns
 * that message, leaving the engine settings alone. An accepted entry stores the segment and
 * dimensions. SetKind then picks the symmetry type from how many dimensions are positive and which
 * check boxes are set, and its line ends the report. CmSymmetry runs the dialog and shows the
 * report only on OK.
 */
#include "shell/dialogs/symmetry_settings.h"

#include <cstdint>
#include <optional>

#include "engine/settings.h"
#include "resources/dialog_templates.h"
#include "shell/app/application_services.h"
#include "shell/dialogs/number_text.h"

namespace {

constexpr const char* kSetAgain = "\n Please Set Symmetry Again! ";
constexpr const char* kInconsistent = "Parameters are inconsistent\n ";

// The text of the first validation rule the entry breaks, or none.
std::optional<std::string> Rejection(std::int64_t s, std::int64_t e, std::int64_t x, std::int64_t y) {
  // The segment is inclusive at both ends: start 0 and end 11 give length 12, so dimensions 3 and
  // 4 pass and 3 and 5 fail.
  const std::int64_t length = e - s + 1;
  if (s < 0) return " No Symmetry! \n ";
  if (s >= e) return " Invalid Parameters: \n Start Position >= End Position \n ";
  // The rules are tried in order, so a negative start reports no symmetry whatever the dimensions
  // hold; a dimension of 0 is not checked against the length by any rule.
  if (x < 0 && y < 0) return " Please Enter Enter x-Dimension \n ";
  if (y < 0 && x != length) return std::string(kInconsistent) + "x-Dimension <> Start Position - End Position + 1 \n ";
  if (x < 0 && y != length) return std::string(kInconsistent) + "y-Dimension <> Start Position - End Position + 1 \n ";
  if (x > 0 && y > 0 && x * y != length) {
    return std::string(kInconsistent) + " (x-Dim)*(y-Dim ) <> Start Position - End Position + 1 \n ";
  }
  return std::nullopt;
}

struct Kind {
  std::int32_t type;
  const char* line;
};

// The two-dimensional kind of the check value (1 x-translation, 2 y-translation,
// 4 x-scaling, 8 y-scaling, 16 z-rotation).
Kind TwoDimensionalKind(int v) {
  // v is the sum of the check bits, at most 31; for example x-translation plus y-scaling is 1 + 8
  // = 9, an unsupported pair that sets type 0.
  switch (v) {
    case 0: return {0, "\n No Symmetry! "};
    case 1: return {11, "\n2-D x-translational Symmetry! "};
    case 2: return {12, "\n2-D y-translational Symmetry! "};
    case 3: return {13, "\n2-D x- and y-translational Symmetry! "};
    case 4: case 5: return {21, "\n2-D x-scaling and x-translational Symmetry! "};
    case 6: case 7:
      return {0, "\n Setting (x-scaling + y-translation) is not supported. \n Please Set Symmetry Again! "};
    case 8: case 10: return {22, "\n2-D y-scaling and y-translational Symmetry! "};
    case 9: case 11:
      return {0, "\n Setting (y-scaling + x-translation) is not supported. \n Please Set Symmetry Again! "};
    case 20: case 21: return {32, "\n2-D x-scaling and z-Rotate Symmetry! "};
    case 22: case 23:
      return {0,
              "\n Setting (x-scaling + y-translation + z-ratation) is not supported. \n Please Set Symmetry Again! "};
    case 24: case 26: return {33, "\n2-D y-scaling and z-Rotate Symmetry! "};
    case 25: case 27:
      return {0,
              "\n Setting (y-scaling + x-translation + z-ratation) is not supported. \n Please Set Symmetry Again! "};
    // The values left here are 12 to 15, 16 to 19 and 28 to 31.
    default:
      if (v >= 12 && v <= 15) return {23, "\n2-D x- and y-scaling  +  x- and y- translational Symmetry! "};
      if (v >= 16 && v <= 19) return {31, "\n z-Rotation Symmetry! "};
      return {34, "\n2-D x- and y-scaling  +  x- and y- translational + z-Rotation Symmetry! "};
  }
}

// A check box counts only when its state is exactly 1.
int Checked(std::int32_t state) { return state == 1 ? 1 : 0; }

// Sets the kind from the accepted dimensions and the check boxes; returns its line.
std::string SetKind(const TMainDialogSymXfer& r, std::int32_t x, std::int32_t y) {
  // Rejection has passed, so no dimension above zero means both are 0, and the kind is cleared.
  const int positive = (x > 0) + (y > 0);
  if (positive == 0) {
    engineSettings.symmetryType = 0;
    return kSetAgain;
  }
  if (positive == 1) {
    // With one positive dimension only that axis's boxes count: y = 12 and x = -1 read the
    // y-scaling and y-translation boxes.
    const bool column = y > 0;
    const bool scaling = Checked(column ? r.YScaling : r.XScaling);
    const bool translation = Checked(column ? r.YTranslation : r.XTranslation);
    if (!scaling && !translation) {
      engineSettings.symmetryType = 0;
      return kSetAgain;
    }
    // The engine's one-dimensional copies take their length from xDimension.
    if (column) engineSettings.xDimension = engineSettings.yDimension;
    engineSettings.symmetryType = scaling ? 3 : 1;
    const std::string axis = column ? "y" : "x";
    return scaling ? "\n1-D " + axis + "-scaling and " + axis + "-translational Symmetry! "
                   : "\n1-D " + axis + "-translational Symmetry! ";
  }
  const int v = Checked(r.XTranslation) + 2 * Checked(r.YTranslation) + 4 * Checked(r.XScaling) +
                8 * Checked(r.YScaling) + 16 * Checked(r.ZRotation);
  const Kind kind = TwoDimensionalKind(v);
  engineSettings.symmetryType = kind.type;
  return kind.line;
}

}  // namespace

std::string ApplySymmetry(DialogRecords& records) {
  const TMainDialogSymXfer& r = records.SymmetryParams;
  const std::int32_t s = TextToInt32(r.Start);
  const std::int32_t e = TextToInt32(r.End);
  const std::int32_t x = TextToInt32(r.XDimension);
  const std::int32_t y = TextToInt32(r.YDimension);
  if (const auto rejection = Rejection(s, e, x, y)) {
    WriteBreakerTexts(records.BreakerParams);
    return *rejection;
  }
  engineSettings.symmetryStart = s;
  engineSettings.symmetryEnd = e;
  engineSettings.xDimension = x;
  engineSettings.yDimension = y;
  // The report repeats the texts as typed, not the parsed numbers, so " 12abc" appears as typed
  // although 12 was stored.
  const std::string report = "Symmetry Parameters: \n Symmetry starts at: " + r.Start + "\nSymmetry ends at: " +
                             r.End + "\nx-Dimension is: " + r.XDimension + "\ny-Dimension is: " + r.YDimension +
                             "\n";
  return report + SetKind(r, x, y);
}

void CmSymmetry(UserInterface& ui, ApplicationServices& services) {
  DialogRecords& records = services.records();
  // On cancel nothing is applied and no box shows.
  if (!services.RunParameterDialog(dlg::kSymmetry, TransferOf(records.SymmetryParams))) return;
  ui.ShowBox(" Symmetry Parameters", ApplySymmetry(records), UserInterface::Buttons::Ok, UserInterface::Icon::None);
}
