#include "engine/files/file_reading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/files/byte_masks.h"
#include "progress/work_progress.h"

namespace engine {
namespace {

constexpr std::size_t kBlockSize = 1 << 18;
constexpr char kEndMark = 0x1a;  // Ctrl-Z

}  // namespace

int digitValue(int c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

namespace {

// Sixteen characters, classified together: the compiler turns the operations
// on these vectors into the processor's vector instructions where it has them.
using Chars16 = unsigned char __attribute__((vector_size(16)));

// Counts the digits of a block sixteen characters at a time without a branch
// per character: data files can hold hundreds of megabytes. Each lane of
// `lanes` counts the digits of its column and holds up to 255, so the lanes
// are added up before that many steps.
DigitCount countDigits(std::string_view block) {
  constexpr std::size_t kStepsPerSum = 255;
  DigitCount count;
  Chars16 foreign{};
  std::size_t i = 0;
  while (i + sizeof(Chars16) <= block.size()) {
    const std::size_t steps = std::min(kStepsPerSum, (block.size() - i) / sizeof(Chars16));
    Chars16 lanes{};
    for (const std::size_t stop = i + steps * sizeof(Chars16); i != stop; i += sizeof(Chars16)) {
      Chars16 c;
      std::memcpy(&c, block.data() + i, sizeof c);
      const auto digit = reinterpret_cast<Chars16>((c | 1) == '1');  // 0xff where a digit
      const auto blank = reinterpret_cast<Chars16>((c == ' ') | (static_cast<Chars16>(c - '\t') < 5));
      lanes -= digit;
      foreign |= ~(digit | blank);
    }
    for (const unsigned char lane : std::bit_cast<std::array<unsigned char, sizeof lanes>>(lanes)) count.digits += lane;
  }
  bool foreignTail = false;
  for (; i < block.size(); ++i) {
    const auto c = static_cast<unsigned char>(block[i]);
    const bool isDigit = (c | 1u) == '1';
    count.digits += isDigit;
    foreignTail |= !isDigit & !isBlank(c);
  }
  const auto foreignWords = std::bit_cast<std::array<std::uint64_t, 2>>(foreign);
  count.foreign = foreignTail || (foreignWords[0] | foreignWords[1]) != 0;
  return count;
}

}  // namespace

DigitCount countRemainingDigits(InputFile& file) {
  DigitCount total;
  file.forEachBlock([&](std::string_view block) {
    const DigitCount count = countDigits(block);
    total.digits += count.digits;
    total.foreign = count.foreign;
    return !total.foreign;
  });
  return total;
}

InputFile::InputFile(const std::string& name) {
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return;
  file_.reset(std::fopen(name.c_str(), "rb"));
  if (file_) buffer_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
}

bool InputFile::refill(std::size_t wanted) {
  if (!file_) return false;
  progress::atSlowBoundary();  // a block of the file is a boundary of the work reading it
  const auto kept = static_cast<std::size_t>(end_ - next_);
  bufferOffset_ = offset();
  if (kept > 0) std::memmove(buffer_.get(), next_, kept);
  next_ = buffer_.get();
  end_ = next_ + kept;
  while (!endMarkRead_ && static_cast<std::size_t>(end_ - next_) < wanted) {
    char* const fresh = buffer_.get() + (end_ - next_);
    const std::size_t got = std::fread(fresh, 1, kBlockSize - (end_ - next_), file_.get());
    if (got == 0) break;
    const void* endMark = std::memchr(fresh, kEndMark, got);
    endMarkRead_ = endMark != nullptr;
    end_ = endMarkRead_ ? static_cast<const char*>(endMark) : fresh + got;
  }
  return end_ != next_;
}

std::uint64_t InputFile::offset() const {
  return bufferOffset_ + (next_ == nullptr ? 0 : static_cast<std::uint64_t>(next_ - buffer_.get()));
}

bool InputFile::seek(std::uint64_t offset) {
  if (!file_ || offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max()) ||
      std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0)
    return false;
  bufferOffset_ = offset;
  next_ = end_ = buffer_.get();
  endMarkRead_ = false;
  return true;
}

int InputFile::peek(std::size_t ahead) {
  if (static_cast<std::size_t>(end_ - next_) <= ahead) refill(ahead + 1);
  if (static_cast<std::size_t>(end_ - next_) <= ahead) return kEndOfFile;
  return static_cast<unsigned char>(next_[ahead]);
}

std::size_t InputFile::readNonBlank(char* dest, std::size_t count) {
  char* out = dest;
  while (static_cast<std::size_t>(out - dest) < count && (next_ != end_ || refill(1))) {
    // Copy the run up to the next blank (or the count), eight characters at a
    // time while all of them are above ' ', then one at a time. The cursor and
    // the buffer's end are locals, which the characters written cannot change.
    const char* at = next_;
    const char* const bufferEnd = end_;
    const char* const limit =
        at + std::min(count - static_cast<std::size_t>(out - dest), static_cast<std::size_t>(bufferEnd - at));
    while (limit - at >= 8) {
      const std::uint64_t eight = byte_masks::load(at);
      if (!byte_masks::allAboveSpace(eight)) break;
      std::memcpy(out, &eight, sizeof eight);
      at += 8;
      out += 8;
    }
    while (at != limit && !isBlank(static_cast<unsigned char>(*at))) *out++ = *at++;
    while (at != bufferEnd && isBlank(static_cast<unsigned char>(*at))) ++at;
    next_ = at;
  }
  return static_cast<std::size_t>(out - dest);
}

bool InputFile::skipPast(char c) {
  while (next_ != end_ || refill(1)) {
    const void* found = std::memchr(next_, c, static_cast<std::size_t>(end_ - next_));
    if (found) {
      next_ = static_cast<const char*>(found) + 1;
      return true;
    }
    next_ = end_;
  }
  return false;
}

CommentSection InputFile::skipComment() {
  if (!skipPast('*')) return CommentSection::noFirstStar;
  if (!skipPast('*')) return CommentSection::notClosed;
  return CommentSection::closed;
}

std::uint32_t unsignedCount(std::int64_t number) {
  constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();
  return number < 0 || number > kLargest ? kLargest : static_cast<std::uint32_t>(number);
}

std::optional<std::int64_t> InputFile::readWholeNumber() {
  while (isBlank(peek())) get();
  bool negative = false;
  if (peek() == '+' || peek() == '-') negative = get() == '-';
  if (digitValue(peek(), 10) < 0) return std::nullopt;

  int base = 10;
  if (peek() == '0') {
    base = 8;
    if ((peek(1) == 'x' || peek(1) == 'X') && digitValue(peek(2), 16) >= 0) {
      base = 16;
      get();
      get();
    }
  }
  constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
  std::uint64_t magnitude = 0;
  for (int digit; (digit = digitValue(peek(), base)) >= 0; get()) {
    magnitude = magnitude > (kLargest - digit) / base ? kLargest : magnitude * base + digit;
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

}  // namespace engine
