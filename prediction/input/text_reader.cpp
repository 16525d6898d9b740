#include "prediction/input/text_reader.h"

#include <filesystem>
#include <system_error>

#include "engine/files/file_reading.h"
#include "progress/work_progress.h"

namespace {
constexpr std::size_t bufferSize = 1 << 16;
}

bool TextReader::open(const std::string& path) {
  close();
  // A directory opens as a stream that reads nothing; it is no file to read.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  file_ = std::fopen(path.c_str(), "rb");
  // This reader buffers itself.
  if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);
  position_ = filled_ = 0;
  ended_ = false;
  return file_ != nullptr;
}

void TextReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  position_ = filled_ = 0;
  ended_ = true;
}

bool TextReader::refill() {
  if (!file_ || ended_) return false;
  progress::atSlowBoundary();  // a block of the file is a boundary of the work reading it
  if (buffer_.size() != bufferSize) buffer_.resize(bufferSize);
  filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  position_ = 0;
  if (filled_ == 0) ended_ = true;
  return filled_ > 0;
}

int TextReader::peekNonBlank() {
  int c = peek();
  while (c != end && engine::isBlank(c)) {
    get();
    c = peek();
  }
  return c;
}

bool TextReader::skipPast(char stop, std::string* copy) {
  while (true) {
    int c = get();
    if (c == end) return false;
    if (copy) copy->push_back(static_cast<char>(c));
    if (c == stop) return true;
  }
}

int TextReader::takeDigits(std::string* digits) {
  int count = 0;
  while (true) {
    int c = peek();
    if (c < '0' || c > '9') return count;
    // The buffered run at once; peek deals with what ends it.
    std::size_t start = position_;
    while (position_ < filled_ && buffer_[position_] >= '0' && buffer_[position_] <= '9') ++position_;
    if (digits) digits->append(buffer_.data() + start, position_ - start);
    count += static_cast<int>(position_ - start);
  }
}
