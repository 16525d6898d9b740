/*
 * Keeps the lines as strings, and one of them may hold a gap: its storage is its text with
 * gapLength_ unused bytes at gapStart_. Reads either skip columns past the gap or move the gap out
 * of their way. Edits inside a line open the gap at the edit point. Operations on whole lines
 * first drop the gap from the lines they touch, and shift gapLine_ when lines before it come or
 * go. characters_ follows every change, so SavedSize needs no count.
 */
#include "editor/model/line_store.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace editor {

namespace {
// The least room a gap opens with; a gap that fills up grows by an eighth of its line.
constexpr std::size_t kLeastGap = 64;
}  // namespace

LineStore::LineStore() : lines_(1) {}

// memmove because source and destination overlap. Example: text ab, a gap of 2 at column 2, then
// cd; MoveGap(3) copies c into column 2, leaving the gap at 3 and 4 and d at 5.
void LineStore::MoveGap(std::size_t column) const {
  char* const text = lines_[static_cast<std::size_t>(gapLine_)].data();
  if (column < gapStart_) {
    std::memmove(text + column + gapLength_, text + column, gapStart_ - column);
  } else if (column > gapStart_) {
    std::memmove(text + gapStart_, text + gapStart_ + gapLength_, column - gapStart_);
  }
  gapStart_ = column;
}

std::string_view LineStore::operator[](int line) const {
  const std::string& text = lines_[static_cast<std::size_t>(line)];
  if (line != gapLine_) return text;
  const auto length = static_cast<std::size_t>(Length(line));
  MoveGap(length);
  return std::string_view(text).substr(0, length);
}

std::string_view LineStore::Part(int line, int column, int count) const {
  const auto from = static_cast<std::size_t>(column);
  const auto to = from + static_cast<std::size_t>(count);
  const std::string& text = lines_[static_cast<std::size_t>(line)];
  if (line == gapLine_) {
    // Out of the part by the shorter way.
    if (gapStart_ > from && gapStart_ < to) MoveGap(gapStart_ - from <= to - gapStart_ ? from : to);
    if (gapStart_ <= from) return std::string_view(text).substr(from + gapLength_, to - from);
  }
  return std::string_view(text).substr(from, to - from);
}

char LineStore::At(int line, int column) const {
  auto at = static_cast<std::size_t>(column);
  if (line == gapLine_ && at >= gapStart_) at += gapLength_;
  return lines_[static_cast<std::size_t>(line)][at];
}

void LineStore::OpenGap(int line, std::size_t column, std::size_t room) {
  if (line != gapLine_) {
    DropGap();
    gapLine_ = line;
    // A new gap line starts with an empty gap at its end, from where MoveGap can place it.
    gapStart_ = lines_[static_cast<std::size_t>(line)].size();
    gapLength_ = 0;
  }
  MoveGap(column);
  if (gapLength_ >= room) return;
  std::string& text = lines_[static_cast<std::size_t>(line)];
  const std::size_t after = text.size() - gapStart_ - gapLength_;
  // Grows by the shortfall, an eighth of the storage or 64 bytes, whichever is most. Example: an
  // 800-byte line without a gap, inserting 3, gets 100 bytes. The bytes after the gap then move to
  // the new end.
  const std::size_t extra = std::max({room - gapLength_, text.size() / 8, kLeastGap});
  text.resize(text.size() + extra);
  char* const gapEnd = text.data() + gapStart_ + gapLength_;
  std::memmove(gapEnd + extra, gapEnd, after);
  gapLength_ += extra;
}

void LineStore::DropGap() {
  if (gapLine_ < 0) return;
  const auto length = static_cast<std::size_t>(Length(gapLine_));
  MoveGap(length);
  lines_[static_cast<std::size_t>(gapLine_)].resize(length);
  gapLine_ = -1;
}

void LineStore::DropGapIn(int first, int last) {
  if (gapLine_ >= first && gapLine_ <= last) DropGap();
}

void LineStore::InsertChars(int line, int column, std::string_view chars) {
  OpenGap(line, static_cast<std::size_t>(column), chars.size());
  std::copy(chars.begin(), chars.end(), lines_[static_cast<std::size_t>(line)].begin() +
                                             static_cast<std::ptrdiff_t>(gapStart_));
  gapStart_ += chars.size();
  gapLength_ -= chars.size();
  characters_ += chars.size();
}

void LineStore::EraseChars(int line, int column, int count) {
  OpenGap(line, static_cast<std::size_t>(column), 0);
  // Deleting widens the gap over the count characters after it; nothing is moved.
  gapLength_ += static_cast<std::size_t>(count);
  characters_ -= static_cast<std::uint64_t>(count);
}

std::string LineStore::ReplaceTail(int line, int column, std::string_view text) {
  DropGapIn(line, line);
  std::string& target = lines_[static_cast<std::size_t>(line)];
  std::string tail = target.substr(static_cast<std::size_t>(column));
  // With the room made first, cutting and appending cannot fail.
  target.reserve(static_cast<std::size_t>(column) + text.size());
  target.resize(static_cast<std::size_t>(column));
  target.append(text);
  characters_ = characters_ - tail.size() + text.size();
  return tail;
}

void LineStore::SplitLine(int line, int column) {
  DropGapIn(line, line);
  std::string tail = lines_[static_cast<std::size_t>(line)].substr(static_cast<std::size_t>(column));
  // The new line first: should that fail, the text is as it was.
  lines_.insert(lines_.begin() + line + 1, std::move(tail));
  lines_[static_cast<std::size_t>(line)].resize(static_cast<std::size_t>(column));
  // The gap was dropped from line, so only a gap below it shifts.
  if (gapLine_ > line) ++gapLine_;
}

void LineStore::JoinWithNext(int line) {
  DropGapIn(line, line + 1);
  auto at = lines_.begin() + line;
  at->append(*(at + 1));
  lines_.erase(at + 1);
  // characters_ stays: every character is kept and only the line count, which SavedSize adds,
  // falls.
  if (gapLine_ > line) --gapLine_;
}

void LineStore::InsertLines(int before, std::vector<std::string>&& lines) {
  std::uint64_t added = 0;
  // Counted before the strings are moved out; the vector's size is unchanged by the move and is
  // used below.
  for (const std::string& line : lines) added += line.size();
  lines_.insert(lines_.begin() + before, std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
  if (gapLine_ >= before) gapLine_ += static_cast<int>(lines.size());
  characters_ += added;
}

void LineStore::ReserveLines(std::size_t count) {
  const std::size_t needed = lines_.size() + count;
  if (needed > lines_.capacity()) lines_.reserve(std::max(needed, 2 * lines_.capacity()));
}

void LineStore::EraseLines(int first, int count) {
  if (count <= 0) return;
  // Lengths are read before the erase, Length leaving out a gap's bytes.
  for (int line = first; line < first + count; ++line) characters_ -= static_cast<std::uint64_t>(Length(line));
  // A gap in a removed line goes with it.
  if (gapLine_ >= first + count) gapLine_ -= count;
  else if (gapLine_ >= first) gapLine_ = -1;
  const auto begin = lines_.begin() + first;
  lines_.erase(begin, begin + count);
  if (lines_.empty()) lines_.emplace_back();
}

void LineStore::Assign(std::vector<std::string>&& lines, WorkPace& pace) {
  std::uint64_t characters = 0;
  // Counting comes first and changes no member, so what a step of the pace throws leaves the store
  // as it was.
  for (const std::string& line : lines) {
    characters += line.size();
    pace.Step();
  }
  if (lines.empty()) lines.emplace_back();
  gapLine_ = -1;
  lines_ = std::move(lines);
  characters_ = characters;
}

void LineStore::Swap(LineStore& other) noexcept {
  lines_.swap(other.lines_);
  std::swap(characters_, other.characters_);
  std::swap(gapLine_, other.gapLine_);
  std::swap(gapStart_, other.gapStart_);
  std::swap(gapLength_, other.gapLength_);
}

void LineStore::Release(WorkPace& pace) {
  ReleaseLines(lines_, pace);
  // Into the room that stays: no allocation.
  lines_.emplace_back();
  characters_ = 0;
  gapLine_ = -1;
}

void ReleaseLines(std::vector<std::string>& lines, WorkPace& pace) {
  while (!lines.empty()) {
    lines.pop_back();
    pace.Step();
  }
}

}  // namespace editor
