#include "editor/model/clipboard_text.h"

namespace editor {

CopyResult ClipboardText(const EditPos& start, const EditPos& end, std::string& text, std::size_t limit) {
  const LineStore& lines = start.Lines();
  const int firstLine = start.GetLine();
  const int lastLine = end.GetLine();
  const auto firstColumn = static_cast<std::size_t>(start.GetColumn());
  const auto lastColumn = static_cast<std::size_t>(end.GetColumn());
  if (firstLine == lastLine) {
    text = lines[firstLine].substr(firstColumn, lastColumn - firstColumn);
    return CopyResult::Copied;
  }
  std::string copy = lines[firstLine].substr(firstColumn);
  copy += "\r\n";
  for (int i = firstLine + 1; i < lastLine; ++i) {
    copy += lines[i];
    copy += "\r\n";
    if (copy.size() >= limit) return CopyResult::TooLarge;
  }
  copy.append(lines[lastLine], 0, lastColumn);
  text = std::move(copy);
  return CopyResult::Copied;
}

std::string PastedText(std::string_view clipboardText) {
  std::string text;
  text.reserve(clipboardText.size());
  for (std::size_t i = 0; i < clipboardText.size(); ++i) {
    const char c = clipboardText[i];
    if (c == '\r' && i + 1 < clipboardText.size() && clipboardText[i + 1] == '\n') continue;
    text += c;
  }
  return text;
}

}  // namespace editor
