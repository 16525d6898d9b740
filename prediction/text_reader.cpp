/*
 * Buffers reads of a binary file in 64 KiB blocks. refill marks the end once a read gives nothing,
 * and close leaves the reader ended so that refill reads no more.
 */
#include "prediction/text_reader.h"

namespace {
constexpr std::size_t bufferSize = 1 << 16;
}

bool TextReader::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "rb");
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
  if (buffer_.size() != bufferSize) buffer_.resize(bufferSize);
  filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  position_ = 0;
  if (filled_ == 0) ended_ = true;
  return filled_ > 0;
}

int TextReader::peekNonBlank() {
  int c = peek();
  while (c != end && isBlank(c)) {
    get();
    c = peek();
  }
  return c;
}

bool TextReader::skipPast(char stop, std::string* copy) {
  while (true) {
    int c = get();
    if (c == end) return false;
    // The stop character is copied too before true is returned; at the end of the file the copy
    // keeps whatever was read.
    if (copy) copy->push_back(static_cast<char>(c));
    if (c == stop) return true;
  }
}
