// A keystroke and its repaint in the middle of a 200,000-line document against the same in a 10-line
// document: typing must not cost more in a long text (painting draws only the lines in view, and no step
// walks the whole text).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "editor/window/tamrix_window.h"
#include "platform/application.h"
#include "platform/keys.h"

namespace {

platform::Application& App() {
  static int argc = 1;
  static char name[] = "keystroke_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static auto* application = new platform::Application(argc, argv, "Quentivar Vantorique");
  return *application;
}

// A shown document window of `lines` lines with the caret in the middle of the middle line.
editor::tamrixWindow& DocumentOf(int lines) {
  static std::map<int, std::unique_ptr<editor::tamrixWindow>> windows;
  std::unique_ptr<editor::tamrixWindow>& window = windows[lines];
  if (window) return *window;
  App();
  window = std::make_unique<editor::tamrixWindow>(nullptr, "");
  std::string text;
  for (int i = 0; i < lines; ++i) text += "Line " + std::to_string(i) + " of a text\twith a tab and some words\n";
  editor::Document& document = window->GetDocument();
  document.InsertText(text, false);
  document.Caret().Set(lines / 2, 10);
  window->show();
  window->resize({80 * window->CharWidth(), 40 * window->LineHeight()});
  window->setFocus();
  App().processEvents();
  window->ScrollToCaret();
  window->updateNow();
  return *window;
}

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

template <void (*Action)(editor::tamrixWindow&)>
void BM_Document(benchmark::State& state) {
  editor::tamrixWindow& window = DocumentOf(static_cast<int>(state.range(0)));
  for (auto _ : state) Action(window);
}

// The ratio of the long document's time to the short one's, measured side by side.
template <void (*Action)(editor::tamrixWindow&), int ShortLines>
void BM_LongOverShortRatio(benchmark::State& state) {
  editor::tamrixWindow& longText = DocumentOf(200'000);
  editor::tamrixWindow& shortText = DocumentOf(ShortLines);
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

BENCHMARK(BM_Document<Keystroke>)->Name("Keystroke")->Arg(10)->Arg(200'000);
BENCHMARK(BM_LongOverShortRatio<Keystroke, 10>)->Name("KeystrokeLongOverShort");
// Paging repaints a whole page, so its reference text is a few pages long.
BENCHMARK(BM_Document<PageDownAndUp>)->Name("PageDownAndUp")->Arg(200)->Arg(200'000);
BENCHMARK(BM_LongOverShortRatio<PageDownAndUp, 200>)->Name("PageDownAndUpLongOverShort");

}  // namespace

BENCHMARK_MAIN();
