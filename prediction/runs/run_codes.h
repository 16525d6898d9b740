#pragma once

#include <optional>

// A run code 1 .. 27 names one prediction mode: the encoder, its bit layout
// and the report that reads the engine's answer back. Codes come in groups
// of three, one per layout ("+", "--", "0").
struct RunMode {
  int (*encode)(int encoding);
  int encoding;  // 1 "+", 2 "--", 3 "0"
  int kind;      // report kind: 1 Real, 2 Integer, 3 AvgMax Real, 4 AvgMax Integer
  bool growth;   // exponential encoding and report
};

// The mode of a run code; nothing outside 1 .. 27.
std::optional<RunMode> RunModeOf(int code);

// Where a report goes: the results file, the list output of a Directory
// Input run, or nowhere (an N-Average pass that only keeps its row).
enum class ReportForm { file, list, pass };

// The mode's report in the form, with the pass index (-1 for one step).
int RunReport(const RunMode& mode, ReportForm form, int pass);
