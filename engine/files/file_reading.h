#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Low-level reading of the engine's text files, shared by the file tests and
// the readers.
namespace engine {

inline constexpr int kEndOfFile = -1;

// The value of digit c in base (up to 16), or -1.
int digitValue(int c, int base);

// White space as the stream readers skip it.
inline bool isBlank(int c) { return (c == ' ') | (static_cast<unsigned>(c - '\t') < 5u); }

// The outcome of skipping a file's comment section (free text up to a first
// '*', then the comment up to a second '*'); the values are the file tests'
// result codes.
enum class CommentSection { closed = 0, noFirstStar = 2, notClosed = 3 };

// A file opened for reading and read in large blocks. It closes itself when
// it goes out of scope, on every path.
class InputFile {
 public:
  // Opens the named file; a directory does not open.
  explicit InputFile(const std::string& name);

  bool isOpen() const { return file_ != nullptr; }

  // The next raw character, or kEndOfFile.
  int get() {
    if (next_ == end_ && !refill(1)) return kEndOfFile;
    return static_cast<unsigned char>(*next_++);
  }

  // The character `ahead` places after the next one, not consumed.
  int peek(std::size_t ahead = 0);

  // The next character that is not white space, or kEndOfFile.
  int getNonBlank() {
    int c;
    do c = get();
    while (isBlank(c));
    return c;
  }

  // Reads up to count characters that are not white space into dest; fewer
  // only at the end of the file. Returns how many were read.
  std::size_t readNonBlank(char* dest, std::size_t count);

  // Calls accept(c) for each following character that is not white space,
  // until accept returns false (that character is then consumed) or the file
  // ends. The block-wise form of a getNonBlank loop.
  template <class Accept>
  void scanNonBlank(Accept&& accept) {
    while (next_ != end_ || refill(1)) {
      for (const char* p = next_; p != end_; ++p) {
        if (isBlank(static_cast<unsigned char>(*p))) continue;
        if (!accept(*p)) {
          next_ = p + 1;
          return;
        }
      }
      next_ = end_;
    }
  }

  // Hands the rest of the file to visit(std::string_view) block by block,
  // each block consumed whole, until visit returns false or the file ends.
  template <class Visit>
  void forEachBlock(Visit&& visit) {
    while (next_ != end_ || refill(1)) {
      const std::string_view block(next_, static_cast<std::size_t>(end_ - next_));
      next_ = end_;
      if (!visit(block)) return;
    }
  }

  // The characters read ahead and not consumed yet, reading more when none
  // are left; empty at the end of the file. consume(count) takes the first
  // count of them. The block-wise form of get().
  std::string_view buffered() {
    if (next_ == end_) refill(1);
    return std::string_view(next_, static_cast<std::size_t>(end_ - next_));
  }
  void consume(std::size_t count) { next_ += count; }

  // Where the next character stands in the file, and reading on from such a
  // place (false when the file cannot be positioned there).
  std::uint64_t offset() const;
  bool seek(std::uint64_t offset);

  // Reads raw characters up to and including c; false when the file ends first.
  bool skipPast(char c);

  // Skips the comment section.
  CommentSection skipComment();

  // Reads a whole number after white space: an optional sign, then "0x" or
  // "0X" and hexadecimal digits, a leading "0" and octal digits, or decimal
  // digits, as the C library's strtol with base 0 reads it. Stops at the first
  // character that does not belong to the number, leaving it unread. Empty
  // when no digit follows (what was read stays read). Magnitudes beyond the
  // 64-bit range read as the largest value of their sign.
  std::optional<std::int64_t> readWholeNumber();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  // Keeps the unread characters and reads more behind them, until at least
  // `wanted` are buffered or the file ends. A Ctrl-Z ends a text file: nothing
  // from it on is read. False when none are left.
  bool refill(std::size_t wanted);

  std::unique_ptr<std::FILE, Closer> file_;
  std::unique_ptr<char[]> buffer_;
  std::uint64_t bufferOffset_ = 0;  // where the buffer's first character stands in the file
  const char* next_ = nullptr;
  const char* end_ = nullptr;
  bool endMarkRead_ = false;
};

// A whole number read as a count that is compared unsigned (the neuron count
// of a training file, the number of variables of an input file): a negative
// count lies above every bound of a count, as one beyond 32 bits does; both
// read as the largest count.
std::uint32_t unsignedCount(std::int64_t number);

// The digits '0' and '1' of the rest of a data file, up to the first block
// that holds a character other than them and white space (foreign).
struct DigitCount {
  std::uint64_t digits = 0;
  bool foreign = false;
};
DigitCount countRemainingDigits(InputFile& file);

}  // namespace engine
