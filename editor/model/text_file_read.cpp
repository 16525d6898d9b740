#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "editor/model/text_file.h"

namespace editor {
namespace {

constexpr char kEndOfFileMark = 0x1A;  // Ctrl-Z
constexpr std::size_t kReadChunk = 1 << 20;
// The lines a read makes room for at first.
constexpr std::size_t kFirstRoom = 1 << 12;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Splits the bytes of a file into lines, chunk by chunk, a step of the pace
// after each line.
class LineSplitter {
 public:
  LineSplitter(std::vector<std::string>& lines, std::size_t maxLines, WorkPace& pace)
      : lines_(lines), maxLines_(maxLines), pace_(pace) {}

  // Takes the bytes of one chunk; false once the line limit is reached.
  bool Feed(const char* bytes, std::size_t size) {
    const char* end = bytes + size;
    while (bytes < end) {
      const char* lineEnd = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<std::size_t>(end - bytes)));
      if (lineEnd == nullptr) {
        pending_.append(bytes, end);
        return true;
      }
      pending_.append(bytes, lineEnd);
      if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
      if (!Push()) return false;
      bytes = lineEnd + 1;
    }
    return true;
  }

  // Ends the text with the bytes after the last line break: a final line
  // break adds no empty line, an empty file is one empty line.
  bool Finish() {
    if (pending_.empty() && !lines_.empty()) return true;
    return Push();
  }

 private:
  bool Push() {
    if (lines_.size() == lines_.capacity()) Grow();
    lines_.push_back(std::move(pending_));
    pending_.clear();
    pace_.Step();
    return lines_.size() < maxLines_;
  }

  // Twice the room, the lines moved over one step at a time: a table of
  // millions of lines takes long to move.
  void Grow() {
    if (lines_.empty()) return lines_.reserve(kFirstRoom);
    std::vector<std::string> larger;
    larger.reserve(2 * lines_.capacity());
    try {
      for (std::string& line : lines_) {
        larger.push_back(std::move(line));
        pace_.Step();
      }
    } catch (...) {
      // The lines moved so far are freed at the pace too.
      ReleaseLines(larger, pace_.PastReturn());
      throw;
    }
    lines_.swap(larger);
    // Reading a line is slower than moving one.
    pace_.Piece();
  }

  std::vector<std::string>& lines_;
  std::size_t maxLines_;
  WorkPace& pace_;
  std::string pending_;
};

}  // namespace

LoadResult ReadTextFile(const std::string& fileName, std::vector<std::string>& lines, std::size_t maxLines,
                        WorkPace& pace) {
  lines.clear();
  std::error_code error;
  // Only a regular file (a link is followed) is a document: reading a FIFO or a
  // device could wait forever or never end.
  if (!std::filesystem::is_regular_file(fileName, error)) return LoadResult::NotOpened;
  const FileHandle file(std::fopen(fileName.c_str(), "rb"));
  if (!file) return LoadResult::NotOpened;

  LineSplitter splitter(lines, maxLines, pace);
  const auto buffer = std::make_unique<char[]>(kReadChunk);
  for (;;) {
    const std::size_t got = std::fread(buffer.get(), 1, kReadChunk, file.get());
    const char* mark = static_cast<const char*>(std::memchr(buffer.get(), kEndOfFileMark, got));
    const std::size_t usable = mark != nullptr ? static_cast<std::size_t>(mark - buffer.get()) : got;
    if (!splitter.Feed(buffer.get(), usable)) return LoadResult::TooManyLines;
    pace.Piece();
    if (mark != nullptr) {
      const bool moreBytes = usable + 1 < got || std::fgetc(file.get()) != EOF;
      if (!splitter.Finish()) return LoadResult::TooManyLines;
      return moreBytes ? LoadResult::StoppedAtEndMark : LoadResult::Loaded;
    }
    if (got < kReadChunk) {
      const bool failed = std::ferror(file.get()) != 0;
      if (!splitter.Finish()) return LoadResult::TooManyLines;
      return failed ? LoadResult::ReadError : LoadResult::Loaded;
    }
  }
}

}  // namespace editor
