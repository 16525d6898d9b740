#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The output patterns of the user-distribution file: P patterns of L bits,
// kept packed, with an index from a pattern's bits to its first position in
// the file, so equal patterns resolve to the first one. The index is an open
// hash table of pattern numbers, so that looking a section up allocates
// nothing.
class DistributionTable {
 public:
  // Reads the current user-distribution file: the comment section, L and P,
  // then L x P characters ('1' is a one, anything else a zero). Reading stops
  // at the end of the file, keeping the complete patterns read; a header
  // outside the file test's bounds gives an empty table.
  void load();

  std::int64_t length() const { return length_; }
  std::int32_t count() const { return count_; }

  // The packed form of a section whose ones are at the given offsets
  // (each below length()).
  std::string packed(std::span<const std::int32_t> ones) const;
  // Index of the first output pattern with these packed bits.
  std::optional<std::int32_t> FindPattern(std::string_view packedBits) const;
  // Pattern i as L characters '0'/'1'.
  void appendPattern(std::int32_t i, std::string& out) const;

 private:
  std::int64_t length_ = 0;
  std::int32_t count_ = 0;
  std::size_t bytesPerPattern_ = 0;
  std::string_view bitsOf(std::int32_t i) const {
    return std::string_view(bits_).substr(static_cast<std::size_t>(i) * bytesPerPattern_, bytesPerPattern_);
  }
  std::uint64_t hashOf(std::string_view packedBits) const;
  // Whether pattern i has these packed bits (of bytesPerPattern_ bytes).
  bool holds(std::int32_t i, std::string_view packedBits) const;
  // The slot of the first pattern with these bits, or the empty slot where it would go.
  std::size_t slotOf(std::string_view packedBits) const;
  void buildIndex();

  // Bit j of pattern i: byte i * bytesPerPattern_ + j / 8, bit j % 8; 0 past L.
  std::string bits_;
  std::vector<std::int32_t> firstIndex_;  // pattern numbers by hash slot, -1 for none; a power of two long
};

}  // namespace engine
