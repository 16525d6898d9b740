#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prediction/history_rows.h"
#include "prediction/input/text_reader.h"
#include "engine/files/text_writer.h"

// The four engine files an encoder writes, under the engine's current names.
class EngineFiles {
 public:
  enum Kind { training, retraining, recognition, distribution };

  // Opens the files in the order above, each checked before the next is
  // opened; false at the first that fails (later files stay untouched).
  bool openEachChecked();
  // Opens all four, then checks; false when any failed (every file that
  // could be opened is emptied).
  bool openAll();

  // Copies the series' text up to and including its second '*' into all four,
  // streamed: a comment of any size costs no more memory than a small one.
  void copyComment(TextReader& series);
  // The training and retraining headers ("\n", neurons, "\n") and the
  // recognition header ("\n"); the distribution header ("\n", pattern
  // length, three blanks, pattern count as text, "\n").
  void writeHeaders(std::int64_t neurons, std::int64_t patternLength, const std::string& patternCount);

  TextWriter& operator[](Kind kind) { return files_[kind]; }

  // Closes all four; false when one of them could not be written.
  bool close();

 private:
  std::array<TextWriter, 4> files_;
};

// The characters of every level of one variable's layout (N of them, for
// the levels -1 .. N that quantisation can give), each a window of N
// characters of one pattern of 2N + 1: a precision of N costs memory and
// time by N, where a group of its own for each level would cost N^2.
class LevelGroups {
 public:
  LevelGroups(int levels, int encoding);
  // The characters of a level, without the blank that ends its group.
  std::string_view operator[](int level) const {
    return std::string_view(pattern_).substr(windowStart(level), width_);
  }
  // Appends the group of a level: its characters, then a blank.
  void appendGroup(std::string& out, int level) const {
    out.append((*this)[level]);
    out.push_back(' ');
  }

 private:
  std::size_t windowStart(int level) const;

  int encoding_;
  int levels_;
  std::size_t width_;  // 0 for an encoding that writes no characters
  std::string pattern_;
};

// Quantises one row into its groups, appended to `out`.
void appendRowGroups(std::string& out, const std::vector<float>& row, const std::vector<float>& steps,
                     const std::vector<float>& minima, const LevelGroups& groups, int levels);

// Writes one row's groups as a candidate of the user-distribution file: a
// line break after the row's last value, then a blank.
void writeCandidateRow(TextWriter& distribution, const std::string& rowGroups);

// The per-variable steps of the current ranges.
std::vector<float> currentSteps(std::size_t variables, int levels);

// The training, retraining and recognition vectors of a sequence of encoded
// rows: the first `trend` rows are the retraining vector, every window of
// `trend` consecutive rows is a training vector, and the last trend-1 rows
// open the recognition vector. Only the last `trend` rows are kept.
class VectorWindow {
 public:
  VectorWindow(EngineFiles& files, int trend, std::size_t variables);

  // The next row: its groups and its unquantised values.
  void add(const std::string& groups, const std::vector<float>& values);
  // After the last row: the recognition vector's known rows, the training
  // file's closing line break, and (when given) the kept rows as history
  // rows 0 .. trend-2. Nothing when no row was added.
  void finish(HistoryRows* history);
  // The section the engine fills: one group of `levels` x's per variable.
  void writeUnknownRow(int levels);

 private:
  std::size_t slot(std::int64_t row) const { return static_cast<std::size_t>(row % trend_); }

  EngineFiles& files_;
  int trend_;
  std::size_t variables_;
  std::int64_t added_ = 0;
  // The groups of the kept rows, oldest first; every row has the same length.
  std::string window_;
  std::size_t rowLength_ = 0;
  std::vector<std::vector<float>> values_;
};
