#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/document.h"

namespace editor::test {

// A fresh folder for one test's files, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes bytes into a file of the folder and returns its full name.
  std::string Write(const std::string& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::string& fileName);

// The text of a line store with '\n' between lines.
std::string Text(const LineStore& lines);
std::vector<std::string> LinesOf(const LineStore& lines);

// Loads text ('\n' line breaks) into the document through a file, so it starts
// unmodified with an empty journal.
void Load(Document& document, std::string_view text);

// What a document is, as one text: its lines, caret, selection, modified and
// part-file state and the size of its journal.
std::string StateOf(const Document& document);
// The texts after each Undo until the journal is empty.
std::vector<std::string> UndoTexts(Document& document);

// Puts the caret at a position with nothing selected.
void PlaceCaret(Document& document, int line, int column);
// Selects from the first position to the second, the caret at the second.
void Select(Document& document, int line0, int column0, int line1, int column1);

}  // namespace editor::test
