#include "editor/model/line_store.h"

#include <algorithm>
#include <iterator>

namespace editor {

LineStore::LineStore() : lines_(1) {}

void LineStore::InsertChars(int line, int column, std::string_view chars) {
  lines_[static_cast<std::size_t>(line)].insert(static_cast<std::size_t>(column), chars);
  characters_ += chars.size();
}

void LineStore::EraseChars(int line, int column, int count) {
  lines_[static_cast<std::size_t>(line)].erase(static_cast<std::size_t>(column), static_cast<std::size_t>(count));
  characters_ -= static_cast<std::uint64_t>(count);
}

std::string LineStore::ReplaceTail(int line, int column, std::string_view text) {
  std::string& target = lines_[static_cast<std::size_t>(line)];
  std::string tail = target.substr(static_cast<std::size_t>(column));
  // With the room made first, cutting and appending cannot fail.
  target.reserve(static_cast<std::size_t>(column) + text.size());
  target.resize(static_cast<std::size_t>(column));
  target.append(text);
  characters_ = characters_ - tail.size() + text.size();
  return tail;
}

void LineStore::SplitLine(int line, int column) {
  auto at = lines_.begin() + line;
  std::string tail = at->substr(static_cast<std::size_t>(column));
  at->resize(static_cast<std::size_t>(column));
  lines_.insert(at + 1, std::move(tail));
}

void LineStore::JoinWithNext(int line) {
  auto at = lines_.begin() + line;
  at->append(*(at + 1));
  lines_.erase(at + 1);
}

void LineStore::InsertLines(int before, std::vector<std::string>&& lines) {
  std::uint64_t added = 0;
  for (const std::string& line : lines) added += line.size();
  lines_.insert(lines_.begin() + before, std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
  characters_ += added;
}

void LineStore::ReserveLines(std::size_t count) {
  const std::size_t needed = lines_.size() + count;
  if (needed > lines_.capacity()) lines_.reserve(std::max(needed, 2 * lines_.capacity()));
}

void LineStore::EraseLines(int first, int count) {
  if (count <= 0) return;
  auto begin = lines_.begin() + first;
  auto end = begin + count;
  for (auto it = begin; it != end; ++it) characters_ -= it->size();
  lines_.erase(begin, end);
  if (lines_.empty()) lines_.emplace_back();
}

void LineStore::Assign(std::vector<std::string>&& lines) {
  lines_ = std::move(lines);
  if (lines_.empty()) lines_.emplace_back();
  characters_ = 0;
  for (const std::string& line : lines_) characters_ += line.size();
}

}  // namespace editor
