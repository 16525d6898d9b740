/*
 * Writes the four engine files. They are opened under the engine settings' names, and the series'
 * comment is streamed into each of them before the headers are written. LevelGroups gives each
 * quantised level its characters as a window into one shared pattern, and appendRowGroups turns a
 * whole row into such groups. VectorWindow keeps the last trend rows and writes the retraining and
 * training vectors as rows arrive, and the recognition vector at finish. Each open and close is
 * marked as a slow progress boundary.
 */
#include "prediction/encoders/engine_files.h"

#include <algorithm>

#include "engine/settings.h"
#include "prediction/encoders/quantisation.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"

namespace {

const std::string& fileName(EngineFiles::Kind kind) {
  switch (kind) {
    case EngineFiles::training: return engineSettings.trainingFileName;
    case EngineFiles::retraining: return engineSettings.retrainingFileName;
    case EngineFiles::recognition: return engineSettings.recognitionFileName;
    case EngineFiles::distribution: break;
  }
  // distribution, and any other value, falls through to here, so a name is always returned.
  return engineSettings.distributionFileName;
}

constexpr EngineFiles::Kind allKinds[] = {EngineFiles::training, EngineFiles::retraining, EngineFiles::recognition,
                                          EngineFiles::distribution};

// Opening a file (which empties the file of the run before) and closing one
// are each a stretch of file-system work of their own: each stands alone
// between two boundaries.
bool openFile(TextWriter& file, EngineFiles::Kind kind) {
  progress::atSlowBoundary();
  return file.open(fileName(kind));
}

}  // namespace

bool EngineFiles::openEachChecked() {
  // Returns at the first failure, so the files after it are never opened and keep their contents.
  for (Kind kind : allKinds)
    if (!openFile(files_[kind], kind)) return false;
  return true;
}

bool EngineFiles::openAll() {
  bool opened = true;
  // openFile comes before &&, so every file is opened even after one has failed.
  for (Kind kind : allKinds) opened = openFile(files_[kind], kind) && opened;
  return opened;
}

void EngineFiles::copyComment(TextReader& series) {
  // Piece by piece: a comment section can be larger than the memory it
  // should cost.
  constexpr std::size_t kPiece = 1 << 16;
  std::string piece;
  piece.reserve(kPiece);
  // stars lives across pieces, so a '*' met in an earlier piece still counts toward the two.
  for (int stars = 0; stars < 2;) {
    piece.clear();
    // A piece ends at 65,536 characters or right after the second '*'.
    for (int c; piece.size() < kPiece && stars < 2;) {
      if ((c = series.get()) == TextReader::end) {
        // The end of input counts as both stars, so whatever was read is still written and the
        // loop stops.
        stars = 2;
        break;
      }
      piece.push_back(static_cast<char>(c));
      if (c == '*') ++stars;
    }
    // Each piece, even an empty last one, goes to all four files.
    for (TextWriter& file : files_) file << piece;
  }
}

void EngineFiles::writeHeaders(std::int64_t neurons, std::int64_t patternLength, const std::string& patternCount) {
  for (Kind kind : {training, retraining}) {
    files_[kind] << "\n";
    files_[kind].whole(neurons);
    files_[kind] << "\n";
  }
  files_[recognition] << "\n";
  files_[distribution] << "\n";
  files_[distribution].whole(patternLength);
  // The pattern count arrives as text, so an exact count larger than any integer type can be
  // written.
  files_[distribution] << "   " << patternCount << "\n";
}

bool EngineFiles::close() {
  bool written = true;
  for (TextWriter& file : files_) {
    progress::atSlowBoundary();
    // close() comes before &&, so every file is closed even after one has failed.
    written = file.close() && written;
  }
  return written;
}

// "+": N zeros, then N ones; a level J's window begins at its number of
// ones, J + 1. "--": N ones, then N zeros; the window begins at J. "0": N
// zeros, a one, N zeros; the window begins at N - J. Levels beyond the
// layout's ends give windows of all ones or all zeros, as appendLevelBits does.
LevelGroups::LevelGroups(int levels, int encoding)
    : encoding_(encoding), levels_(std::max(levels, 0)), width_(0) {
  // An unknown encoding keeps width 0 and an empty pattern, so every level reads as an empty view.
  if (encoding != plusLayout && encoding != minusLayout && encoding != zeroLayout) return;
  width_ = static_cast<std::size_t>(levels_);
  pattern_.reserve(2 * width_ + 1);
  // With 3 levels, "+" builds "000111", where level 0 starts at 1 ("001") and level 2 starts at 3
  // ("111"); "--" builds "111000"; "0" builds "0001000", where level 0 starts at 3 ("100") and
  // level 3 starts at 0 ("000").
  pattern_.append(width_, encoding == minusLayout ? '1' : '0');
  if (encoding == zeroLayout) pattern_.push_back('1');
  pattern_.append(width_, encoding == plusLayout ? '1' : '0');
}

std::size_t LevelGroups::windowStart(int level) const {
  int start = 0;
  switch (encoding_) {
    // The clamps keep every window inside the pattern: a start of at most N for 2N characters, or
    // N + 1 for 2N + 1.
    case plusLayout: start = std::clamp(level + 1, 0, levels_); break;
    case minusLayout: start = std::clamp(level, 0, levels_); break;
    case zeroLayout: start = std::clamp(levels_ - level, 0, levels_ + 1); break;
    default: break;
  }
  return static_cast<std::size_t>(start);
}

void appendRowGroups(std::string& out, const std::vector<float>& row, const std::vector<float>& steps,
                     const std::vector<float>& minima, const LevelGroups& groups, int levels) {
  // steps and minima are indexed like the row, so they need at least as many entries as the row.
  for (std::size_t c = 0; c < row.size(); ++c)
    groups.appendGroup(out, quantiseLevel(row[c], minima[c], steps[c], levels));
}

void writeCandidateRow(TextWriter& distribution, const std::string& rowGroups) {
  if (rowGroups.empty()) return;
  // The last character is the blank of the last group; it is dropped, and the blank after the line
  // break opens the next candidate.
  distribution.plain(std::string_view(rowGroups).substr(0, rowGroups.size() - 1));
  distribution << "\n ";
}

std::vector<float> currentSteps(std::size_t variables, int levels) {
  const PredictionSettings& settings = predictionSettings;
  std::vector<float> steps(variables);
  for (std::size_t c = 0; c < variables; ++c)
    steps[c] = quantisationStep(settings.variableMax[c], settings.variableMin[c], levels);
  return steps;
}

VectorWindow::VectorWindow(EngineFiles& files, int trend, std::size_t variables)
    : files_(files), trend_(trend), variables_(variables), values_(static_cast<std::size_t>(trend)) {}

void VectorWindow::add(const std::string& groups, const std::vector<float>& values) {
  std::int64_t row = added_++;
  rowLength_ = groups.size();
  // Once trend rows are held, the oldest row's groups are cut from the front: with trend 3, row 3
  // drops row 0.
  if (row >= trend_) window_.erase(0, rowLength_);
  window_ += groups;
  values_[slot(row)] = values;
  // Rows 0 .. trend-1 are written to retraining back to back, without separators.
  if (row < trend_) files_[EngineFiles::retraining].plain(groups);
  // From row trend-1 on, each full window becomes one training line: with trend 3, lines follow
  // rows 2, 3, 4 and so on.
  if (row >= trend_ - 1) {
    files_[EngineFiles::training].plain(window_);
    files_[EngineFiles::training] << "\n";
  }
}

void VectorWindow::finish(HistoryRows* history) {
  if (added_ == 0) return;
  // The last trend-1 rows are the known ones: 10 rows at trend 4 give rows 7 to 9, and 2 rows at
  // trend 4 give rows 0 and 1.
  std::int64_t first = std::max<std::int64_t>(0, added_ - trend_ + 1);
  std::size_t known = static_cast<std::size_t>(added_ - first);
  // window_ holds up to trend rows, and only the last known ones are written.
  files_[EngineFiles::recognition].plain(std::string_view(window_).substr(window_.size() - known * rowLength_));
  for (std::int64_t r = first; history && r < added_; ++r) {
    // Each history row is asked for with variables + 1 entries; the copied values fill the front
    // of it.
    std::vector<float>& kept = history->row(static_cast<std::size_t>(r - first), variables_ + 1);
    std::copy(values_[slot(r)].begin(), values_[slot(r)].end(), kept.begin());
  }
  files_[EngineFiles::training] << "\n";
}

void VectorWindow::writeUnknownRow(int levels) {
  std::string group(static_cast<std::size_t>(std::max(levels, 0)), 'x');
  group.push_back(' ');
  // One group of x's and a blank is written per variable.
  for (std::size_t c = 0; c < variables_; ++c) files_[EngineFiles::recognition] << group;
}
