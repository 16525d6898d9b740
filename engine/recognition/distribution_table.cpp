#include "engine/recognition/distribution_table.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/files/byte_masks.h"
#include "engine/files/file_reading.h"
#include "engine/settings.h"
#include "progress/work_progress.h"

namespace engine {

namespace {
// The file test's bounds on L and P.
constexpr std::int64_t kMostValues = 100000;

// Eight characters as the bits 0 to 7 of a byte: bit i set when character i is '1'.
char packedOnes(const char* eight) {
  if constexpr (std::endian::native == std::endian::little) {
    using namespace byte_masks;
    const std::uint64_t ones = zeroBytes(load(eight) ^ repeated('1')) >> 7;  // 1 in each byte that was '1'
    return static_cast<char>(gatheredBytes(ones));
  } else {
    unsigned bits = 0;
    for (int i = 0; i < 8; ++i) bits |= unsigned{eight[i] == '1'} << i;
    return static_cast<char>(bits);
  }
}
}  // namespace

void DistributionTable::load() {
  length_ = 0;
  count_ = 0;
  bytesPerPattern_ = 0;
  firstIndex_.clear();
  bits_.clear();

  InputFile file(engineSettings.distributionFileName);
  if (file.skipComment() != CommentSection::closed) return;
  const auto length = file.readWholeNumber();
  const auto count = file.readWholeNumber();
  if (!length || !count || *length < 1 || *length > kMostValues) return;
  length_ = *length;
  if (*count < 1 || *count > kMostValues) return;

  // Whole 64-bit words per pattern, the bits past L 0, so that hashing and
  // comparing take a word at a time.
  bytesPerPattern_ = 8 * static_cast<std::size_t>((length_ + 63) / 64);
  const auto packedBytes = static_cast<std::size_t>((length_ + 7) / 8);
  // Whole bytes of characters: the padding stays '0'.
  std::vector<char> characters(packedBytes * 8, '0');
  const auto patternLength = static_cast<std::size_t>(length_);
  // An allocation that fails stops the recognition at its entry point. The
  // table holds no more patterns than the file has room for, whatever its
  // header says: a pattern takes L characters of the file.
  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(engineSettings.distributionFileName, error);
  const std::uintmax_t room = error ? 0 : fileSize / static_cast<std::uintmax_t>(length_);
  const auto most = static_cast<std::int32_t>(std::min<std::uintmax_t>(*count, room));
  // Reserved, not filled: each pattern's bytes are written as it is read.
  bits_.reserve(bytesPerPattern_ * static_cast<std::size_t>(most));
  std::int32_t read = 0;
  for (; read < most; ++read) {
    progress::atBoundary();
    if (file.readNonBlank(characters.data(), patternLength) != patternLength) break;
    const std::size_t at = bits_.size();
    bits_.append(bytesPerPattern_, '\0');
    for (std::size_t b = 0; b < packedBytes; ++b) bits_[at + b] = packedOnes(characters.data() + 8 * b);
  }
  count_ = read;
  buildIndex();
}

std::uint64_t DistributionTable::hashOf(std::string_view packedBits) const {
  std::uint64_t hash = packedBits.size();
  for (std::size_t at = 0; at < packedBits.size(); at += 8) {
    hash = (hash ^ byte_masks::load(packedBits.data() + at)) * 0x9e3779b97f4a7c15ull;
    hash ^= hash >> 29;
  }
  return hash;
}

bool DistributionTable::holds(std::int32_t i, std::string_view packedBits) const {
  const char* pattern = bits_.data() + static_cast<std::size_t>(i) * bytesPerPattern_;
  for (std::size_t at = 0; at < bytesPerPattern_; at += 8) {
    if (byte_masks::load(pattern + at) != byte_masks::load(packedBits.data() + at)) return false;
  }
  return true;
}

std::size_t DistributionTable::slotOf(std::string_view packedBits) const {
  const std::size_t mask = firstIndex_.size() - 1;
  for (std::size_t slot = hashOf(packedBits) & mask;; slot = (slot + 1) & mask) {
    const std::int32_t entry = firstIndex_[slot];
    if (entry < 0 || holds(entry, packedBits)) return slot;
  }
}

void DistributionTable::buildIndex() {
  // At most half full, so every search meets an empty slot.
  firstIndex_.assign(std::bit_ceil(2 * static_cast<std::size_t>(count_) + 1), -1);
  for (std::int32_t i = 0; i < count_; ++i) {
    progress::atBoundary();
    std::int32_t& entry = firstIndex_[slotOf(bitsOf(i))];
    if (entry < 0) entry = i;  // the first pattern with these bits keeps the slot
  }
}

std::string DistributionTable::packed(std::span<const std::int32_t> ones) const {
  std::string bits(bytesPerPattern_, '\0');
  for (const std::int32_t j : ones) {
    bits[static_cast<std::size_t>(j) / 8] = static_cast<char>(bits[static_cast<std::size_t>(j) / 8] | (1 << (j % 8)));
  }
  return bits;
}

std::optional<std::int32_t> DistributionTable::FindPattern(std::string_view packedBits) const {
  if (firstIndex_.empty() || packedBits.size() != bytesPerPattern_) return std::nullopt;
  const std::int32_t entry = firstIndex_[slotOf(packedBits)];
  if (entry < 0) return std::nullopt;
  return entry;
}

void DistributionTable::appendPattern(std::int32_t i, std::string& out) const {
  const char* pattern = bits_.data() + static_cast<std::size_t>(i) * bytesPerPattern_;
  for (std::int64_t j = 0; j < length_; ++j) out.push_back(pattern[j / 8] & (1 << (j % 8)) ? '1' : '0');
}

}  // namespace engine
