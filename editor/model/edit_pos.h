#pragma once

#include <string_view>

#include "editor/model/line_store.h"

namespace editor {

// A place in a line store: a line from 0 and a column from 0, where the end of
// a line is the column equal to its length. After a vertical move the position
// is sticky: it keeps the column it came from, which may lie beyond the end of
// the current line, so that moving on to a longer line returns to it.
class EditPos {
 public:
  explicit EditPos(const LineStore& lines) : lines_(&lines) {}
  EditPos(const LineStore& lines, int line, int column) : lines_(&lines), line_(line), column_(column) {}
  // Copies take the other's effective column and are never sticky.
  EditPos(const EditPos& other) : lines_(other.lines_), line_(other.line_), column_(other.GetColumn()) {}
  EditPos& operator=(const EditPos& other);

  int GetLine() const { return line_; }
  // The column as used for display and editing: a sticky column is cut to
  // the length of the current line.
  int GetColumn() const;
  int StoredColumn() const { return column_; }
  bool Sticky() const { return sticky_; }
  const LineStore& Lines() const { return *lines_; }

  // Places the position without any carrying into other lines; not sticky.
  void Set(int line, int column);

  bool operator==(const EditPos& other) const;
  bool operator!=(const EditPos& other) const { return !(*this == other); }
  // True when other lies before this position.
  bool operator>(const EditPos& other) const;

  // Vertical move by n lines, clamped to the text; the column becomes sticky.
  void MoveLines(int n);
  void ToLineStart(bool toTextStart = false);
  void ToLineEnd(bool toTextEnd = false);
  bool AtLineEnd() const;
  bool AtTextStart() const { return line_ == 0 && GetColumn() == 0; }
  bool AtTextEnd() const { return line_ == lines_->LastLine() && AtLineEnd(); }
  // Ends stickiness, cutting the column to the line.
  void FixColumn();
  // Moves a position that lies outside the text (a line that is not there, a
  // column beyond a line that is not sticky) to the nearest place inside it.
  void KeepInside();

  // Character moves: a line end counts as one character; moves stop at the
  // start and the end of the text.
  EditPos& operator+=(int n);
  EditPos& operator-=(int n) { return *this += -n; }
  EditPos& operator++() { return *this += 1; }
  EditPos& operator--() { return *this += -1; }
  // Moves by n; true when the position changed.
  bool TryMove(int n);
  // Carries a column outside its line into the neighbouring lines.
  void Normalize();

  // Word moves; false when the end (start) of the text stopped the move.
  bool NextWord(std::string_view delimiters);
  bool PrevWord(std::string_view delimiters);
  // From the first character of a word to the end of that word.
  void ToWordEnd(std::string_view delimiters);

  // Moves to the next occurrence of pattern starting at or after the
  // position, or to the previous occurrence ending at or before the column.
  // Occurrences never span a line break; an empty pattern is never found.
  // On a miss the position is unchanged and the result is false.
  bool FindForward(bool matchCase, bool wholeWord, std::string_view delimiters, std::string_view pattern);
  bool FindBackward(bool matchCase, bool wholeWord, std::string_view delimiters, std::string_view pattern);
  // Whether a match of length characters at column of line is bounded by
  // delimiters or by the line's start and end.
  bool IsWholeWord(int line, int column, int length, std::string_view delimiters) const;

 private:
  char CharAt() const;  // the character at the stored column (inside the line)

  const LineStore* lines_;
  int line_ = 0;
  int column_ = 0;
  bool sticky_ = false;
};

}  // namespace editor
