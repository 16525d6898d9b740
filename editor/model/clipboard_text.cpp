/*
 * Converts line breaks between the editor's '\n' and the clipboard's CR LF, in both directions.
 */
#include "editor/model/clipboard_text.h"

#include "editor/model/text_span.h"

namespace editor {

CopyResult ClipboardText(const EditPos& start, const EditPos& end, std::string& text, std::size_t limit) {
  return TextBetween(start, end, "\r\n", text, limit) ? CopyResult::Copied : CopyResult::TooLarge;
}

std::string PastedText(std::string_view clipboardText) {
  std::string text;
  text.reserve(clipboardText.size());
  for (std::size_t i = 0; i < clipboardText.size(); ++i) {
    const char c = clipboardText[i];
    // Only the CR is skipped; the LF is kept on the next pass, so "a\r\nb" becomes "a\nb".
    if (c == '\r' && i + 1 < clipboardText.size() && clipboardText[i + 1] == '\n') continue;
    text += c;
  }
  return text;
}

}  // namespace editor
