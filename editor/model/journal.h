#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/model/edit_pos.h"
#include "editor/model/work_pace.h"

namespace editor {

class Document;

// One recorded edit. An entry with Chained() set is undone together with the
// entry below it, so one user action may push several entries.
class JournalEntry {
 public:
  JournalEntry(const EditPos& pos, int count, bool chained) : pos_(pos), count_(count), chained_(chained) {}
  virtual ~JournalEntry() = default;
  JournalEntry(const JournalEntry&) = delete;
  JournalEntry& operator=(const JournalEntry&) = delete;

  // Reverses the edit on the document, without recording anything.
  virtual void Undo(Document& document) const = 0;

  // Where the edit was made (the start of the inserted or deleted text).
  const EditPos& Pos() const { return pos_; }
  // Characters inserted or deleted, a line break counting as one.
  int Count() const { return count_; }
  bool Chained() const { return chained_; }
  // Entries are equal only when they are the same entry.
  bool operator==(const JournalEntry& other) const { return this == &other; }

 private:
  EditPos pos_;
  int count_;
  bool chained_;
};

// Count characters were inserted at Pos.
class JEInsert : public JournalEntry {
 public:
  using JournalEntry::JournalEntry;
  void Undo(Document& document) const override;
};

// Text (line breaks as '\n') was deleted at Pos.
class JEDelete : public JournalEntry {
 public:
  JEDelete(const EditPos& pos, std::string text, bool chained);
  void Undo(Document& document) const override;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The undo journal: a stack of owned entries, newest on top, without limit.
class Journal {
 public:
  void Push(std::unique_ptr<JournalEntry> entry) { entries_.push_back(std::move(entry)); }
  // Makes room for count more entries: pushing them then cannot fail.
  void Reserve(std::size_t count);
  void Pop() { entries_.pop_back(); }
  bool Empty() const { return entries_.empty(); }
  int Size() const { return static_cast<int>(entries_.size()); }
  // Entry i from the bottom (0 is the oldest).
  const JournalEntry& Entry(int i) const { return *entries_[static_cast<std::size_t>(i)]; }
  const JournalEntry& Top() const { return *entries_.back(); }
  void Clear() { entries_.clear(); }
  // Frees the entries newest first, a step of the pace after each.
  void Clear(WorkPace& pace);
  void Swap(Journal& other) noexcept { entries_.swap(other.entries_); }

 private:
  std::vector<std::unique_ptr<JournalEntry>> entries_;
};

}  // namespace editor
