/*
 * Moves a position through a line store by characters, lines and words, and searches it for a
 * pattern one line at a time. Vertical moves make the column sticky. Comparisons, copies and
 * AtLineEnd see that column cut to the current line. Character moves, CharAt, word moves and
 * searches start from the stored column. A character move carries a column that leaves its line
 * into the neighbouring lines, and a line end counts as one character.
 */
#include "editor/model/edit_pos.h"

#include <algorithm>
#include <cstdint>

#include "editor/model/delimiters.h"

namespace editor {
namespace {

// Folds only the ASCII letters A to Z; every other byte, including those above 127, compares as it
// is.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchesAt(std::string_view line, std::size_t at, std::string_view pattern, bool matchCase) {
  if (matchCase) return line.compare(at, pattern.size(), pattern) == 0;
  for (std::size_t k = 0; k < pattern.size(); ++k)
    if (FoldCase(line[at + k]) != FoldCase(pattern[k])) return false;
  return true;
}

// First start >= from of pattern in line, or npos.
std::size_t FindFrom(std::string_view line, std::string_view pattern, std::size_t from, bool matchCase) {
  if (matchCase) return line.find(pattern, from);
  if (pattern.size() > line.size()) return std::string_view::npos;
  for (std::size_t at = from; at + pattern.size() <= line.size(); ++at)
    if (MatchesAt(line, at, pattern, matchCase)) return at;
  return std::string_view::npos;
}

// Last start of pattern in line whose occurrence ends before endLimit (its
// last character at endLimit - 1 or earlier), or -1.
std::int64_t FindBefore(std::string_view line, std::string_view pattern, std::int64_t endLimit, bool matchCase) {
  const auto length = static_cast<std::int64_t>(pattern.size());
  // The latest start whose last character lies before both endLimit and the line end. Example: a
  // line of 10, a pattern of 3 and endLimit 6 give at = 3, an occurrence over columns 3 to 5; a
  // negative start skips the loop.
  std::int64_t at = std::min(endLimit, static_cast<std::int64_t>(line.size())) - length;
  for (; at >= 0; --at)
    if (MatchesAt(line, static_cast<std::size_t>(at), pattern, matchCase)) return at;
  return -1;
}

}  // namespace

EditPos& EditPos::operator=(const EditPos& other) {
  line_ = other.line_;
  column_ = other.GetColumn();
  sticky_ = false;
  return *this;
}

int EditPos::GetColumn() const {
  return sticky_ ? std::min(column_, lines_->Length(line_)) : column_;
}

void EditPos::Set(int line, int column) {
  line_ = line;
  column_ = column;
  sticky_ = false;
}

bool EditPos::operator==(const EditPos& other) const {
  return line_ == other.line_ && GetColumn() == other.GetColumn();
}

bool EditPos::operator>(const EditPos& other) const {
  return other.line_ < line_ || (other.line_ == line_ && other.GetColumn() < GetColumn());
}

void EditPos::MoveLines(int n) {
  // Summed in 64 bits so that a large n cannot overflow before the clamp; column_ is left alone,
  // as the column that stickiness keeps.
  const std::int64_t target = static_cast<std::int64_t>(line_) + n;
  line_ = static_cast<int>(std::clamp<std::int64_t>(target, 0, lines_->LastLine()));
  sticky_ = true;
}

void EditPos::ToLineStart(bool toTextStart) {
  column_ = 0;
  if (toTextStart) line_ = 0;
  sticky_ = false;
}

void EditPos::ToLineEnd(bool toTextEnd) {
  if (toTextEnd) line_ = lines_->LastLine();
  column_ = lines_->Length(line_);
  sticky_ = false;
}

bool EditPos::AtLineEnd() const { return GetColumn() == lines_->Length(line_); }

void EditPos::FixColumn() {
  if (sticky_ && column_ > lines_->Length(line_)) column_ = lines_->Length(line_);
  sticky_ = false;
}

void EditPos::KeepInside() {
  const int line = std::clamp(line_, 0, lines_->LastLine());
  const int length = lines_->Length(line);
  if (line != line_ || column_ < 0 || (!sticky_ && column_ > length)) Set(line, std::clamp(column_, 0, length));
}

EditPos& EditPos::operator+=(int n) {
  // Carried in 64 bits so that a far move cannot overflow the column.
  std::int64_t column = static_cast<std::int64_t>(column_) + n;
  while (column < 0) {
    if (line_ == 0) {
      column = 0;
      break;
    }
    --line_;
    column += lines_->Length(line_) + 1;
  }
  // The stored column is carried even when it is a sticky one beyond its line, which is how
  // Normalize places it.
  while (column > lines_->Length(line_)) {
    if (line_ == lines_->LastLine()) {
      column = lines_->Length(line_);
      break;
    }
    column -= lines_->Length(line_) + 1;
    ++line_;
  }
  column_ = static_cast<int>(column);
  return *this;
}

void EditPos::Normalize() { *this += 0; }

bool EditPos::TryMove(int n) {
  const int line = line_;
  const int column = column_;
  *this += n;
  // Compares the stored fields, so a move stopped at the start or the end of the text reports
  // false.
  return line != line_ || column != column_;
}

char EditPos::CharAt() const { return lines_->At(line_, column_); }

bool EditPos::NextWord(std::string_view delimiters) {
  // Leave the current word; a line end does not end it, so the first word of
  // the next line is passed over as well.
  for (;;) {
    if (column_ >= lines_->Length(line_) || !IsDelimiter(delimiters, CharAt())) {
      if (!TryMove(1)) return false;
      continue;
    }
    break;
  }
  // Skip the separators up to the next word.
  for (;;) {
    if (column_ >= lines_->Length(line_) || IsDelimiter(delimiters, CharAt())) {
      if (!TryMove(1)) return false;
      continue;
    }
    return true;
  }
}

bool EditPos::PrevWord(std::string_view delimiters) {
  // Steps back over line ends and delimiters to the previous word's last character, then to its
  // first. Example: in "ab cd" from column 5 it stops on the space at 2, and the final step ends
  // at 3.
  if (!TryMove(-1)) return false;
  while (column_ >= lines_->Length(line_) || IsDelimiter(delimiters, CharAt()))
    if (!TryMove(-1)) return false;
  while (column_ > 0 && !IsDelimiter(delimiters, CharAt()))
    if (!TryMove(-1)) return false;
  if (IsDelimiter(delimiters, CharAt())) ++column_;
  return true;
}

void EditPos::ToWordEnd(std::string_view delimiters) {
  const std::string_view line = (*lines_)[line_];
  auto column = static_cast<std::size_t>(column_);
  while (column < line.size() && IsDelimiter(delimiters, line[column])) ++column;
  const std::size_t end = line.find_first_of(delimiters, column);
  column_ = static_cast<int>(end == std::string_view::npos ? line.size() : end);
}

bool EditPos::IsWholeWord(int line, int column, int length, std::string_view delimiters) const {
  if (column > 0 && !IsDelimiter(delimiters, lines_->At(line, column - 1))) return false;
  const int after = column + length;
  if (after < lines_->Length(line) && !IsDelimiter(delimiters, lines_->At(line, after))) return false;
  return true;
}

bool EditPos::FindForward(bool matchCase, bool wholeWord, std::string_view delimiters, std::string_view pattern) {
  if (pattern.empty()) return false;
  std::size_t start = static_cast<std::size_t>(std::max(column_, 0));
  for (int i = line_; i <= lines_->LastLine(); ++i, start = 0) {
    const std::string_view line = (*lines_)[i];
    std::size_t found = FindFrom(line, pattern, start, matchCase);
    // IsWholeWord reads only through At and Length, which move no gap, so the view line stays
    // valid while candidates are retried.
    while (found != std::string_view::npos && wholeWord &&
           !IsWholeWord(i, static_cast<int>(found), static_cast<int>(pattern.size()), delimiters))
      found = FindFrom(line, pattern, found + 1, matchCase);
    if (found != std::string_view::npos) {
      Set(i, static_cast<int>(found));
      return true;
    }
  }
  return false;
}

bool EditPos::FindBackward(bool matchCase, bool wholeWord, std::string_view delimiters, std::string_view pattern) {
  if (pattern.empty()) return false;
  // The +1 lets an occurrence end on the character at the stored column; the lines above are then
  // searched over their whole length.
  std::int64_t endLimit = static_cast<std::int64_t>(column_) + 1;
  for (int i = line_; i >= 0; --i) {
    const std::string_view line = (*lines_)[i];
    std::int64_t found = FindBefore(line, pattern, endLimit, matchCase);
    // After a candidate that is not a whole word the next one must end two
    // columns before it starts.
    while (found >= 0 && wholeWord &&
           !IsWholeWord(i, static_cast<int>(found), static_cast<int>(pattern.size()), delimiters))
      found = FindBefore(line, pattern, found - 1, matchCase);
    if (found >= 0) {
      Set(i, static_cast<int>(found));
      return true;
    }
    if (i > 0) endLimit = lines_->Length(i - 1);
  }
  return false;
}

}  // namespace editor
