/*
 * Copies the text between two positions of one line store into a string, with a line break at each
 * line end it crosses.
 */
#include "editor/model/text_span.h"

namespace editor {

bool TextBetween(const EditPos& start, const EditPos& end, std::string_view lineBreak, std::string& text,
                 std::size_t limit) {
  const LineStore& lines = start.Lines();
  const int firstLine = start.GetLine();
  const int lastLine = end.GetLine();
  const auto firstColumn = static_cast<std::size_t>(start.GetColumn());
  const auto lastColumn = static_cast<std::size_t>(end.GetColumn());
  if (firstLine == lastLine) {
    text = lines[firstLine].substr(firstColumn, lastColumn - firstColumn);
    return true;
  }
  std::string span(lines[firstLine].substr(firstColumn));
  span += lineBreak;
  for (int i = firstLine + 1; i < lastLine; ++i) {
    span += lines[i];
    span += lineBreak;
    // Checked only after whole middle lines: with limit 10, "abc" plus CR LF makes 5, a middle
    // "defgh" plus CR LF makes 12, so false returns with text untouched.
    if (span.size() >= limit) return false;
  }
  span.append(lines[lastLine], 0, lastColumn);
  text = std::move(span);
  return true;
}

}  // namespace editor
