// A keystroke and its repaint in the middle of a 200,000-line document against the same in a 10-line
// document, and in the middle of a 10, 50 and 100 MB line against an 80-character line: typing must not
// cost more in a long text or a long line (painting draws only the lines and the part of a line in view, no
// step walks the whole text or measures the whole line, and the line's storage keeps a gap where it is
// typed in, so a keystroke moves none of its tail). These rows time the steady keystroke: each window has
// had its first one before the timing. The first keystroke of a window with a 100 MB line, which opens the
// gap (the line copied once into storage an eighth longer), has rows of its own against that of a window
// with an 80-character line.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "bench/support/bench_application.h"
#include "editor/window/tamrix_window.h"
#include "platform/app/keys.h"

namespace {

// Shows the window with the text, the caret at (line, column) in view.
std::unique_ptr<editor::tamrixWindow> ShownWindow(const std::string& text, int line, int column) {
  BenchApplication();
  auto window = std::make_unique<editor::tamrixWindow>(nullptr, "");
  editor::Document& document = window->GetDocument();
  document.InsertText(text, false);
  document.Caret().Set(line, column);
  window->show();
  window->resize({80 * window->CharWidth(), 40 * window->LineHeight()});
  window->setFocus();
  BenchApplication().processEvents();
  window->ScrollToCaret();
  window->updateNow();
  return window;
}

// Windows kept from one run of a benchmark to the next, by size. Like the application they are never
// destroyed: at exit the toolkit's own static objects may already be gone.
using KeptWindows = std::map<int, std::unique_ptr<editor::tamrixWindow>>;

// A document of `lines` lines with the caret in the middle of the middle line.
editor::tamrixWindow& DocumentOf(int lines) {
  static KeptWindows& windows = *new KeptWindows;
  std::unique_ptr<editor::tamrixWindow>& window = windows[lines];
  if (window) return *window;
  std::string text;
  for (int i = 0; i < lines; ++i) text += "Line " + std::to_string(i) + " of a text\twith a tab and some words\n";
  window = ShownWindow(text, lines / 2, 10);
  return *window;
}

// One line of `length` characters: `words` over and over, then `last`.
std::string LineText(int length, const std::string& words, const std::string& last) {
  std::string text;
  while (static_cast<int>(text.size()) < length) text += words;
  text.resize(static_cast<std::size_t>(length) - last.size());
  return text + last;
}

// One line of `length` characters, words with a tab now and then, the caret in its middle.
std::unique_ptr<editor::tamrixWindow> ShownLine(int length) {
  return ShownWindow(LineText(length, "some words of a line\tand a tab ", ""), 0, length / 2);
}

// The same without a tab but the last character, the caret near the start: the
// whole line after the caret is one stretch to the tab that an edit moves.
std::unique_ptr<editor::tamrixWindow> ShownLineWithOneTab(int length) {
  return ShownWindow(LineText(length, "some words of a line and no tab ", "\t"), 0, 10);
}

// The window of the line of `length` characters, shown once and kept.
template <std::unique_ptr<editor::tamrixWindow> (*Show)(int)>
editor::tamrixWindow& Kept(int length) {
  static KeptWindows& windows = *new KeptWindows;
  std::unique_ptr<editor::tamrixWindow>& window = windows[length];
  if (!window) window = Show(length);
  return *window;
}

editor::tamrixWindow& LineOf(int length) { return Kept<ShownLine>(length); }
editor::tamrixWindow& LineWithOneTabOf(int length) { return Kept<ShownLineWithOneTab>(length); }

// One typed character and its deletion, each painted at once.
void Keystroke(editor::tamrixWindow& window) {
  platform::Window& events = window;
  events.onChar('a', 1);
  events.onKeyDown({platform::key::Backspace, 1, {}});
}

void PageDownAndUp(editor::tamrixWindow& window) {
  platform::Window& events = window;
  events.onKeyDown({platform::key::PageDown, 1, {}});
  events.onKeyDown({platform::key::PageUp, 1, {}});
}

// The steady keystroke: the window's first one (below) is made before the timing.
template <editor::tamrixWindow& (*Make)(int), void (*Action)(editor::tamrixWindow&)>
void BM_Window(benchmark::State& state) {
  editor::tamrixWindow& window = Make(static_cast<int>(state.range(0)));
  Action(window);
  for (auto _ : state) Action(window);
}

// The ratio of the long text's time to the short one's, measured side by side, steady as above.
template <editor::tamrixWindow& (*Make)(int), void (*Action)(editor::tamrixWindow&), int Long, int Short>
void BM_LongOverShortRatio(benchmark::State& state) {
  editor::tamrixWindow& longText = Make(Long);
  editor::tamrixWindow& shortText = Make(Short);
  Action(longText);
  Action(shortText);
  using Clock = std::chrono::steady_clock;
  Clock::duration longTime{}, shortTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    Action(longText);
    const auto middle = Clock::now();
    Action(shortText);
    shortTime += Clock::now() - middle;
    longTime += middle - start;
  }
  state.counters["ratio"] = static_cast<double>(longTime.count()) / static_cast<double>(shortTime.count());
}

// The first keystroke of a window just shown with the long line, against the first one with the short line;
// each iteration shows both anew, and only the keystrokes are timed (the row's time is the long one's).
template <std::unique_ptr<editor::tamrixWindow> (*Show)(int), int Long, int Short>
void BM_FirstKeystrokeLongOverShort(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration longTime{}, shortTime{};
  for (auto _ : state) {
    const std::unique_ptr<editor::tamrixWindow> longText = Show(Long);
    const std::unique_ptr<editor::tamrixWindow> shortText = Show(Short);
    const auto start = Clock::now();
    Keystroke(*longText);
    const auto middle = Clock::now();
    Keystroke(*shortText);
    shortTime += Clock::now() - middle;
    longTime += middle - start;
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["short_ms"] = 1e3 * std::chrono::duration<double>(shortTime).count() / iterations;
  state.counters["ratio"] = static_cast<double>(longTime.count()) / static_cast<double>(shortTime.count());
}

constexpr int kMegabyte = 1024 * 1024;

BENCHMARK(BM_Window<DocumentOf, Keystroke>)->Name("Keystroke")->Arg(10)->Arg(200'000);
BENCHMARK(BM_LongOverShortRatio<DocumentOf, Keystroke, 200'000, 10>)->Name("KeystrokeLongOverShort");
// Paging repaints a whole page, so its reference text is a few pages long.
BENCHMARK(BM_Window<DocumentOf, PageDownAndUp>)->Name("PageDownAndUp")->Arg(200)->Arg(200'000);
BENCHMARK(BM_LongOverShortRatio<DocumentOf, PageDownAndUp, 200'000, 200>)->Name("PageDownAndUpLongOverShort");
// Typing in the middle of a 10, 50 and 100 MB line against an 80-character one.
BENCHMARK(BM_Window<LineOf, Keystroke>)->Name("KeystrokeInLine")->Arg(80)->Arg(10 * kMegabyte);
BENCHMARK(BM_LongOverShortRatio<LineOf, Keystroke, 10 * kMegabyte, 80>)->Name("KeystrokeInLineLongOverShort/10MB");
BENCHMARK(BM_LongOverShortRatio<LineOf, Keystroke, 50 * kMegabyte, 80>)->Name("KeystrokeInLineLongOverShort/50MB");
BENCHMARK(BM_LongOverShortRatio<LineOf, Keystroke, 100 * kMegabyte, 80>)->Name("KeystrokeInLineLongOverShort/100MB");
// Typing near the start of a 10 and 100 MB line whose only tab is its last character.
BENCHMARK(BM_LongOverShortRatio<LineWithOneTabOf, Keystroke, 10 * kMegabyte, 80>)
    ->Name("KeystrokeInLineOfOneTabLongOverShort/10MB");
BENCHMARK(BM_LongOverShortRatio<LineWithOneTabOf, Keystroke, 100 * kMegabyte, 80>)
    ->Name("KeystrokeInLineOfOneTabLongOverShort/100MB");
// The first keystroke of a window with a 100 MB line of either kind, against that of an 80-character one.
BENCHMARK(BM_FirstKeystrokeLongOverShort<ShownLine, 100 * kMegabyte, 80>)
    ->Name("FirstKeystrokeInLineLongOverShort/100MB")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstKeystrokeLongOverShort<ShownLineWithOneTab, 100 * kMegabyte, 80>)
    ->Name("FirstKeystrokeInLineOfOneTabLongOverShort/100MB")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
