// Edit costs in a 200,000-line document. Each benchmark times the edit and a
// plain reference in the same iterations and reports their ratio:
// - typing in a line (and undoing it) against the same in a one-line text:
//   the cost follows the line, not the text ("vs_one_line");
// - a line split and join, and a 1,000-line delete and its undo, against the
//   same block moves done directly on a vector of strings ("vs_vector");
// - the saved-size figure against a one-line text ("vs_one_line").
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "editor/model/document.h"

namespace {

constexpr int kLines = 200'000;
constexpr int kMiddle = kLines / 2;

std::vector<std::string> SampleLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.emplace_back(50, static_cast<char>('a' + i % 26));
  return lines;
}

void Fill(editor::Document& document, int lines) {
  std::string text;
  for (const std::string& line : SampleLines(lines)) text += line + '\n';
  text.pop_back();
  document.InsertText(text, false);
  document.ClearJournal();
}

void PlaceCaret(editor::Document& document, int line, int column) {
  document.Caret().Set(line, column);
  document.SelStart() = document.Caret();
  document.SelEnd() = document.Caret();
}

template <class F>
double Seconds(F&& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs subject and reference once per iteration, reports the subject's time
// and the ratio of the two totals under the given counter name.
template <class Subject, class Reference>
void Compare(benchmark::State& state, const char* counter, Subject&& subject, Reference&& reference) {
  double subjectTime = 0;
  double referenceTime = 0;
  for (auto _ : state) {
    referenceTime += Seconds(reference);
    const double seconds = Seconds(subject);
    subjectTime += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters[counter] = subjectTime / referenceTime;
}

void TypeAndUndo(editor::Document& document, int line) {
  PlaceCaret(document, line, 25);
  document.InsertChar('x', true);
  document.Undo();
}

void BM_TypeInALine(benchmark::State& state) {
  editor::Document big;
  Fill(big, kLines);
  editor::Document small;
  Fill(small, 1);
  Compare(state, "vs_one_line", [&] { TypeAndUndo(big, kMiddle); }, [&] { TypeAndUndo(small, 0); });
}
BENCHMARK(BM_TypeInALine)->UseManualTime();

// Times an edit of the document against the same change made directly on
// a vector holding the same lines.
template <class Edit, class Reference>
void CompareWithVector(benchmark::State& state, Edit&& edit, Reference&& change) {
  editor::Document document;
  Fill(document, kLines);
  std::vector<std::string> reference = SampleLines(kLines);
  Compare(state, "vs_vector", [&] { edit(document); }, [&] { change(reference); });
}

void BM_SplitAndJoinALine(benchmark::State& state) {
  CompareWithVector(
      state,
      [](editor::Document& document) {
        PlaceCaret(document, kMiddle, 25);
        document.InsertChar('\n', true);
        document.Undo();
      },
      [](std::vector<std::string>& reference) {
        std::string& line = reference[kMiddle];
        std::string tail = line.substr(25);
        line.resize(25);
        reference.insert(reference.begin() + kMiddle + 1, std::move(tail));
        line += reference[kMiddle + 1];
        reference.erase(reference.begin() + kMiddle + 1);
      });
}
BENCHMARK(BM_SplitAndJoinALine)->UseManualTime();

void BM_DeleteAThousandLinesAndUndo(benchmark::State& state) {
  CompareWithVector(
      state,
      [](editor::Document& document) {
        document.SelStart().Set(kMiddle, 10);
        document.SelEnd().Set(kMiddle + 1000, 10);
        document.Caret() = document.SelEnd();
        document.DeleteSelection(true);
        document.Undo();
      },
      [](std::vector<std::string>& reference) {
        const auto first = reference.begin() + kMiddle + 1;
        std::vector<std::string> removed(std::make_move_iterator(first), std::make_move_iterator(first + 1000));
        reference.erase(first, first + 1000);
        reference.insert(reference.begin() + kMiddle + 1, std::make_move_iterator(removed.begin()),
                         std::make_move_iterator(removed.end()));
      });
}
BENCHMARK(BM_DeleteAThousandLinesAndUndo)->UseManualTime();

void BM_SavedSize(benchmark::State& state) {
  editor::Document big;
  Fill(big, kLines);
  editor::Document small;
  Fill(small, 1);
  Compare(
      state, "vs_one_line",
      [&] {
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(big.SavedSize());
      },
      [&] {
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(small.SavedSize());
      });
}
BENCHMARK(BM_SavedSize)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
