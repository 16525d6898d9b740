/*
 * Maps a run code to its mode through nine groups of three codes, and maps a mode and a report
 * form to one of six reports.
 */
#include "prediction/runs/run_codes.h"

#include "prediction/encoders/encoders.h"
#include "prediction/reports/reports.h"

namespace {

struct ModeGroup {
  int (*encode)(int);
  int kind;
  bool growth;
};

// Codes 1-3, 4-6, ... 25-27.
constexpr ModeGroup groups[] = {
    {EncodeLinear, 1, false},      {EncodeExponential, 1, true}, {EncodeEnumerative, 1, false},
    {EncodeLinear, 2, false},      {EncodeEnumerative, 2, false}, {EncodeLinear, 3, false},
    {EncodeExponential, 3, true},  {EncodeLinear, 4, false},     {EncodeEnumerative, 4, false},
};

}  // namespace

std::optional<RunMode> RunModeOf(int code) {
  if (code < 1 || code > 27) return std::nullopt;
  const ModeGroup& group = groups[(code - 1) / 3];
  // Code 14 gives group (14-1)/3 = 4, the second EncodeEnumerative entry (kind 2, no growth), and
  // encoding (14-1)%3+1 = 2.
  return RunMode{group.encode, (code - 1) % 3 + 1, group.kind, group.growth};
}

int RunReport(const RunMode& mode, ReportForm form, int pass) {
  using Report = int (*)(int, int, int);
  static constexpr Report linear[] = {ReportLinear, ReportLinearList, ReportLinearPass};
  static constexpr Report growth[] = {ReportExponential, ReportExponentialList, ReportExponentialPass};
  // The form's enumerator value indexes the array, so the order of ReportForm and of both arrays
  // must match.
  const Report report = (mode.growth ? growth : linear)[static_cast<int>(form)];
  return report(mode.encoding, mode.kind, pass);
}
