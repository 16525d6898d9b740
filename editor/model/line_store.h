#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The text of one document as an ordered array of lines without terminators.
// It is never empty: an empty text is one empty line. Every change goes through
// the operations below, so the saved size (each line plus CR LF) is kept up to
// date without recounting the text. An operation that fails (memory ran out)
// leaves the text as it was.
class LineStore {
 public:
  LineStore();

  int Count() const { return static_cast<int>(lines_.size()); }
  int LastLine() const { return Count() - 1; }
  const std::string& operator[](int line) const { return lines_[static_cast<std::size_t>(line)]; }
  int Length(int line) const { return static_cast<int>((*this)[line].size()); }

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

  // Replaces the whole text; no lines give one empty line.
  void Assign(std::vector<std::string>&& lines);

 private:
  std::vector<std::string> lines_;
  std::uint64_t characters_ = 0;
};

}  // namespace editor
