#pragma once

#include <cstdint>
#include <cstring>

// Classifying eight characters at once (SWAR): each classifying function
// gives a word whose bytes have their high bit set exactly where the byte of
// w is of the class, and no other bits, or tells whether all bytes are of it;
// gatheredBytes packs such bytes, moved down to bit 0, into one. Used where
// data files are scanned in bulk.
namespace engine::byte_masks {

inline constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
inline constexpr std::uint64_t kHigh = 0x8080808080808080ull;

constexpr std::uint64_t repeated(std::uint64_t byte) { return byte * 0x0101010101010101ull; }

inline std::uint64_t load(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Bytes that are 0 (exact: no borrow reaches a neighbouring byte).
constexpr std::uint64_t zeroBytes(std::uint64_t w) { return ~(((w & kLow7) + kLow7) | w | kLow7); }

// Bytes '0' and '1'.
constexpr std::uint64_t digitBytes(std::uint64_t w) { return zeroBytes((w | repeated(1)) ^ repeated('1')); }

// Whether every byte is above ' ', so that none is white space (' ' and
// '\t' to '\r').
constexpr bool allAboveSpace(std::uint64_t w) {
  return ((((w & kLow7) + repeated(0x80 - ' ' - 1)) | w) & kHigh) == kHigh;
}

// A word whose bytes are 0 or 1 gathered into one byte: byte i of w (as
// load() reads it on a little-endian machine) becomes bit i.
constexpr std::uint64_t gatheredBytes(std::uint64_t w) { return w * 0x0102040810204080ull >> 56; }

}  // namespace engine::byte_masks
