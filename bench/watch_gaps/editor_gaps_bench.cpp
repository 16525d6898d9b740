// The editor's long commands under the program's watch (watch_gaps.h), through its document window as the
// commands run them: File/Open, File/Revert to Saved and File/Save of a 450 MB text of ordinary lines
// (about 9 million), each against the plain reference of reading (Open, Revert) or writing and syncing
// (Save) the same bytes; and File/Print of a text of 2,000 pages to a PDF file, at the print command's
// boundaries.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "bench/support/bench_application.h"
#include "bench/support/bench_directory.h"
#include "bench/support/ordinary_text.h"
#include "bench/support/plain_files.h"
#include "editor/window/tamrix_window.h"
#include "editor/window/work_boundaries.h"
#include "platform/print/printer.h"
#include "shell/commands/printout.h"
#include "watch_gaps.h"

namespace {

constexpr std::uint64_t kDocumentBytes = 450u << 20;
constexpr int kPrintedPages = 2000;

// The documents of the run, written once, in a directory of their own.
struct Documents {
  BenchDirectory directory{"qv-editor-gaps-"};
  const std::string large = "large.txt";
  const std::string largeBytes = OrdinaryText(kDocumentBytes, 0);

  Documents() { plain_files::Write(large, largeBytes, false); }
};

const Documents& Files() {
  static const Documents documents;
  return documents;
}

// The large document open in a window, for the commands on it.
editor::tamrixWindow& LargeWindow() {
  static editor::tamrixWindow window(nullptr, Files().large);
  return window;
}

// The window goes after the command: closing it is a command of its own.
void Open(benchmark::State& state) {
  BenchApplication();
  const std::string& name = Files().large;
  std::optional<editor::tamrixWindow> window;
  WatchOnce(state, [&] { window.emplace(nullptr, name); }, [&name] { plain_files::Read(name); });
}

void Revert(benchmark::State& state) {
  BenchApplication();
  editor::tamrixWindow& window = LargeWindow();
  WatchOnce(state, [&window] { window.CmFileRevert(); }, [] { plain_files::Read(Files().large); });
}

void Save(benchmark::State& state) {
  BenchApplication();
  editor::tamrixWindow& window = LargeWindow();
  WatchOnce(
      state,
      [&window, &state] {
        if (!window.CmFileSave()) state.SkipWithError("the document was not saved");
      },
      [] { plain_files::Write("plain.txt", Files().largeBytes, true); });
}

void Print(benchmark::State& state) {
  BenchApplication();
  const BenchDirectory directory("qv-print-gaps-");
  platform::Printer printer;
  const int linesPerPage =
      LinesPerPageOf(printer.pageSizeInScreenPixels().height, editor::tamrixWindow(nullptr, "").PrintLineHeight());
  // One line short of the pages' lines: a full last page would be followed by an empty one.
  plain_files::Write("pages.txt", OrdinaryText(0, kPrintedPages * linesPerPage - 1), false);
  editor::tamrixWindow document(nullptr, "pages.txt");
  // Paced as the print command paces it.
  APXPrintOut printout(document, editor::WorkBoundaries());
  WatchOnce(state, [&] {
    if (!printer.printToPdf(printout, "pages.txt", "pages.pdf")) state.SkipWithError("the document was not printed");
  });
  if (printout.PageCount != kPrintedPages) state.SkipWithError("the document printed on another number of pages");
}

BENCHMARK(Open)->Name("Editor/Open/Bytes450M")->Apply(WatchedCase);
BENCHMARK(Revert)->Name("Editor/Revert/Bytes450M")->Apply(WatchedCase);
BENCHMARK(Save)->Name("Editor/Save/Bytes450M")->Apply(WatchedCase);
BENCHMARK(Print)->Name("Editor/Print/Pages2000")->Apply(WatchedCase);

}  // namespace

BENCHMARK_MAIN();
