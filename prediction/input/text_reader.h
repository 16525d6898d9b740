#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Reads a text file of this program's kind byte by byte: carriage returns
// are dropped and a Ctrl-Z ends the file. Buffered, so a pass over a large
// file costs little more than the read itself. Closes the file on destruction.
class TextReader {
 public:
  static constexpr int end = -1;

  TextReader() = default;
  explicit TextReader(const std::string& path) { open(path); }
  ~TextReader() { close(); }
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  bool open(const std::string& path);
  void close();
  bool isOpen() const { return file_ != nullptr; }

  // The next character (0 .. 255), or `end`.
  int get() {
    int c = peek();
    if (c != end) ++position_;
    return c;
  }
  // The next character without taking it, or `end`.
  int peek() {
    while (true) {
      if (position_ == filled_ && !refill()) return end;
      int c = static_cast<unsigned char>(buffer_[position_]);
      if (c == '\r') {
        ++position_;
        continue;
      }
      if (c == ctrlZ) {
        ended_ = true;
        filled_ = position_;
        return end;
      }
      return c;
    }
  }
  // Takes white space, then returns the next character (or `end`) without taking it.
  int peekNonBlank();
  // Takes white space, then the next character.
  int getNonBlank() {
    int c = peekNonBlank();
    if (c != end) get();
    return c;
  }

  // The characters buffered and not yet taken, as they stand in the file
  // (carriage returns and Ctrl-Z included); may be empty.
  std::string_view buffered() const { return {buffer_.data() + position_, filled_ - position_}; }
  // Takes `count` of the buffered characters.
  void take(std::size_t count) { position_ += count; }

  // Takes a run of decimal digits, appending them to `digits` when given;
  // returns how many.
  int takeDigits(std::string* digits);

  // Takes characters up to and including the first `stop`; false when the
  // file ends first. Each character taken is appended to `copy` when given.
  bool skipPast(char stop, std::string* copy = nullptr);

 private:
  static constexpr int ctrlZ = 0x1A;
  bool refill();

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
};
