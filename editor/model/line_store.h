#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/work_pace.h"

namespace editor {

// The text of one document as an ordered array of lines without terminators.
// It is never empty: an empty text is one empty line. Every change goes through
// the operations below, so the saved size (each line plus CR LF) is kept up to
// date without recounting the text. An operation that fails (memory ran out)
// leaves the text as it was.
//
// The line edited last keeps a gap in its storage where it was edited, so
// that typing and deleting there move no more than the characters between two
// edit points, however long the line. Reading the whole of that line moves
// the gap behind its end; reading a part of it moves the gap out of that part
// only. A view that a read returns holds until the next operation on the
// store, reads included.
class LineStore {
 public:
  LineStore();

  int Count() const { return static_cast<int>(lines_.size()); }
  int LastLine() const { return Count() - 1; }
  // The whole line.
  std::string_view operator[](int line) const;
  // The count characters of the line from column on (all within the line).
  std::string_view Part(int line, int column, int count) const;
  // The character at a column inside the line.
  char At(int line, int column) const;
  int Length(int line) const {
    const auto size = lines_[static_cast<std::size_t>(line)].size();
    return static_cast<int>(line == gapLine_ ? size - gapLength_ : size);
  }

  // Size of the text as saved: every line followed by CR LF.
  std::uint64_t SavedSize() const { return characters_ + 2 * static_cast<std::uint64_t>(lines_.size()); }

  // Changes inside one line; column and count must lie within the line.
  void InsertChars(int line, int column, std::string_view chars);
  void EraseChars(int line, int column, int count);
  // Cuts the line at column and appends text in place of the cut-off part;
  // returns the part that was cut off.
  std::string ReplaceTail(int line, int column, std::string_view text);

  // Moves the rest of the line from column into a new line after it.
  void SplitLine(int line, int column);
  // Appends the next line to this one and removes the next line.
  void JoinWithNext(int line);

  // Inserts whole lines in front of line `before` (Count() appends) with a
  // single move of the lines after them.
  void InsertLines(int before, std::vector<std::string>&& lines);
  // Makes room for count more lines: inserting them then cannot fail.
  void ReserveLines(std::size_t count);
  // Removes count lines from first on with a single move; the store keeps at
  // least one line.
  void EraseLines(int first, int count);

  // Replaces the whole text; no lines give one empty line. Counting its
  // characters steps the pace after every line.
  void Assign(std::vector<std::string>&& lines, WorkPace& pace = Unpaced());
  // Exchanges the whole texts of two stores, positions on them staying with
  // their stores.
  void Swap(LineStore& other) noexcept;
  // Frees the text line by line, a step of the pace after each, leaving one
  // empty line (the room for the lines goes with the store).
  void Release(WorkPace& pace);

 private:
  // Moves the gap of gapLine_ to a column of its text.
  void MoveGap(std::size_t column) const;
  // Makes line the gap line with the gap at column and room for `room` characters in it.
  void OpenGap(int line, std::size_t column, std::size_t room);
  // The gap line, if any, holds its text alone again.
  void DropGap();
  // Drops the gap when it is in one of the lines first to last.
  void DropGapIn(int first, int last);

  // The gap line's text is mutable to readers: they move the gap, not the text.
  mutable std::vector<std::string> lines_;
  std::uint64_t characters_ = 0;
  int gapLine_ = -1;  // the line whose storage holds the gap, -1 for none
  mutable std::size_t gapStart_ = 0;  // its column
  std::size_t gapLength_ = 0;
};

// Frees the lines one at a time from the last, a step of the pace after each:
// freeing millions of them takes long. The room for them stays.
void ReleaseLines(std::vector<std::string>& lines, WorkPace& pace);

}  // namespace editor
