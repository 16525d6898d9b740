/*
 * Builds delete entries and manages the journal's storage, freeing entries one at a time under a
 * pace.
 */
#include "editor/model/journal.h"

#include <algorithm>

namespace editor {

JEDelete::JEDelete(const EditPos& pos, std::string text, bool chained)
    : JournalEntry(pos, static_cast<int>(text.size()), chained), text_(std::move(text)) {}

void Journal::Reserve(std::size_t count) {
  const std::size_t needed = entries_.size() + count;
  // Growing at least twofold keeps repeated reservations amortized.
  if (needed > entries_.capacity()) entries_.reserve(std::max(needed, 2 * entries_.capacity()));
}

void Journal::Clear(WorkPace& pace) {
  while (!entries_.empty()) {
    entries_.pop_back();
    pace.Step();
  }
}

}  // namespace editor
