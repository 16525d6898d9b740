#include "engine/files/vector_data.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/files/byte_masks.h"

namespace engine {

namespace {

// Characters looked at in one step of the fast path.
constexpr std::size_t kWindow = 64;

// The digits at p up to the first other character, at most `most` and at most kWindow of them: how
// many, and one bit per digit for its value. Reads the words at p that may hold them (little-endian).
struct DigitRun {
  std::uint32_t length = 0;
  std::uint64_t ones = 0;
};

DigitRun digitRun(const char* p, std::uint32_t most) {
  using namespace byte_masks;
  most = std::min<std::uint32_t>(most, kWindow);
  DigitRun run;
  for (std::uint32_t i = 0; i < (most + 7) / 8; ++i) {
    const std::uint64_t w = load(p + 8 * i);
    // '0' and '1' differ from 0x30 in bit 0 only, which is their value.
    const bool eightDigits = (w & repeated(0xfe)) == repeated('0');
    const auto digits = eightDigits ? 8 : std::countr_one(gatheredBytes(digitBytes(w) >> 7));
    run.ones |= (gatheredBytes(w & repeated(1)) & ((std::uint64_t{1} << digits) - 1)) << (8 * i);
    run.length += static_cast<std::uint32_t>(digits);
    if (!eightDigits) break;
  }
  if (run.length > most) {
    run.length = most;
    run.ones &= (std::uint64_t{1} << most) - 1;
  }
  return run;
}

}  // namespace

void VectorData::makeRoom(std::size_t digits) {
  if (digits + kWindow <= vector_.size()) return;
  const std::size_t size = std::min<std::size_t>(n_, std::max(digits, 2 * ones_.size()));
  vector_.resize(size + kWindow);  // a window is copied whole
  ones_.resize(size);
}

bool VectorData::readFrom(std::string_view block, std::size_t& used) {
  // Every character of the block may be a digit of this vector.
  makeRoom(std::min<std::size_t>(n_, digits_ + block.size()));
  // Kept in locals: the stores of characters could alias the members.
  char* const vector = vector_.data();
  std::int32_t* const ones = ones_.data();
  std::uint32_t digits = digits_;
  std::size_t onesCount = onesCount_;
  const char* p = block.data();
  const char* const end = p + block.size();
  while (p != end && digits != n_) {
    if constexpr (std::endian::native == std::endian::little) {
      // The digits up to the next other character (or the vector's end) at
      // once, walking a bit mask of their ones rather than branching on every
      // character.
      if (static_cast<std::size_t>(end - p) >= kWindow) {
        const DigitRun run = digitRun(p, n_ - digits);
        std::memcpy(vector + digits, p, kWindow);
        for (std::uint64_t one = run.ones; one != 0; one &= one - 1) {
          ones[onesCount++] = static_cast<std::int32_t>(digits + static_cast<unsigned>(std::countr_zero(one)));
        }
        digits += run.length;
        p += run.length;
        if (run.length != 0) continue;
      }
    }
    auto c = static_cast<unsigned char>(*p++);
    if (isBlank(c)) continue;
    if (c != '0' && c != '1') {
      if (reading_ == Reading::tested) {
        result_ = 7;
        break;
      }
      c = '0';
    }
    vector[digits] = static_cast<char>(c);
    if (c == '1') ones[onesCount++] = static_cast<std::int32_t>(digits);
    ++digits;
  }
  digits_ = digits;
  onesCount_ = onesCount;
  used = static_cast<std::size_t>(p - block.data());
  return result_ == 0 && digits_ == n_;
}

bool VectorData::next() {
  digits_ = 0;
  onesCount_ = 0;
  for (std::string_view block; !(block = file_.buffered()).empty();) {
    std::size_t used = 0;
    const bool whole = readFrom(block, used);
    file_.consume(used);
    if (result_ != 0) return false;
    if (whole) {
      anyVector_ = true;
      return true;
    }
  }
  result_ = digits_ > 0 ? 8 : anyVector_ ? 0 : 6;
  return false;
}

int VectorData::testRest() {
  const DigitCount rest = countRemainingDigits(file_);
  result_ = rest.foreign ? 7 : rest.digits == 0 && !anyVector_ ? 6 : rest.digits % n_ != 0 ? 8 : 0;
  return result_;
}

}  // namespace engine
