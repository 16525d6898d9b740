#include "editor/model/journal.h"

namespace editor {

JEDelete::JEDelete(const EditPos& pos, std::string text, bool chained)
    : JournalEntry(pos, static_cast<int>(text.size()), chained), text_(std::move(text)) {}

std::unique_ptr<JournalEntry> Journal::Pop() {
  std::unique_ptr<JournalEntry> top = std::move(entries_.back());
  entries_.pop_back();
  return top;
}

}  // namespace editor
