/*
 * Helpers shared by the editor tests: a scratch folder that writes files and removes them, reading
 * a file's bytes, turning a LineStore into text or a vector, loading text into a Document through
 * a real file, and placing the caret or a selection. Load relies on ScratchDir. It writes the text
 * into a temporary folder and has the document read it, and the folder is gone once Load returns,
 * so the document must have taken in its lines by then. StateOf and UndoTexts turn a document into
 * strings that tests can compare directly.
 */
#include "editor_test_files.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace editor::test {

ScratchDir::ScratchDir() {
  std::random_device random;
  // Two random draws are joined into the folder name, which makes a clash with another run in the
  // same temp folder unlikely.
  path_ = std::filesystem::temp_directory_path() / ("qv_editor_" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code error;
  // Folders made read-only by a test must become writable to be removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
  // The error_code overloads keep the destructor from throwing; a folder that cannot be removed is
  // simply left behind.
  std::filesystem::remove_all(path_, error);
}

std::string ScratchDir::Write(const std::string& name, std::string_view bytes) const {
  const std::string fileName = (path_ / name).string();
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked after the write, so a failed open or a short write throws instead of
  // leaving a test to read a missing or short file.
  if (!out.good()) throw std::runtime_error("cannot write " + fileName);
  return fileName;
}

std::string ReadBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream bytes;
  // No error is raised here: a file that cannot be opened yields an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Text(const LineStore& lines) {
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    // The '\n' goes only between lines, so {"a", ""} gives "a\n" and a single empty line gives "".
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

std::vector<std::string> LinesOf(const LineStore& lines) {
  std::vector<std::string> result;
  for (int i = 0; i < lines.Count(); ++i) result.emplace_back(lines[i]);
  return result;
}

void Load(Document& document, std::string_view text) {
  const ScratchDir dir;
  const std::string fileName = dir.Write("loaded.txt", text);
  if (document.NewFile(fileName) != LoadResult::Loaded) throw std::runtime_error("cannot load " + fileName);
}

std::string StateOf(const Document& d) {
  const auto at = [](const EditPos& p) { return std::to_string(p.GetLine()) + ":" + std::to_string(p.GetColumn()); };
  return Text(d.Lines()) + "|caret " + at(d.Caret()) + "|selection " + at(d.SelStart()) + "-" + at(d.SelEnd()) +
         "|modified " + std::to_string(d.Modified()) + "|part file " + std::to_string(d.PartialFile()) +
         "|journal " + std::to_string(d.GetJournal().Size());
}

std::vector<std::string> UndoTexts(Document& document) {
  std::vector<std::string> texts;
  while (document.CanUndo()) {
    document.Undo();
    texts.push_back(Text(document.Lines()));
  }
  return texts;
}

void PlaceCaret(Document& document, int line, int column) {
  document.Caret().Set(line, column);
  // Selection start and end equal to the caret is what makes the selection empty.
  document.SelStart() = document.Caret();
  document.SelEnd() = document.Caret();
}

void Select(Document& document, int line0, int column0, int line1, int column1) {
  document.SelStart().Set(line0, column0);
  document.SelEnd().Set(line1, column1);
  // The caret follows the second position, so passing the later position first gives a backward
  // selection.
  document.Caret().Set(line1, column1);
}

}  // namespace editor::test
