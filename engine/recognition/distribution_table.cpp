#include "engine/recognition/distribution_table.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/files/file_reading.h"
#include "engine/settings.h"

namespace engine {

namespace {
// The file test's bounds on L and P.
constexpr std::int64_t kMostValues = 100000;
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

  bytesPerPattern_ = static_cast<std::size_t>((length_ + 7) / 8);
  std::vector<char> characters(static_cast<std::size_t>(length_));
  // An allocation that fails stops the recognition at its entry point. The
  // table holds no more patterns than the file has room for, whatever its
  // header says: a pattern takes L characters of the file.
  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(engineSettings.distributionFileName, error);
  const std::uintmax_t room = error ? 0 : fileSize / static_cast<std::uintmax_t>(length_);
  bits_.reserve(bytesPerPattern_ * static_cast<std::size_t>(std::min<std::uintmax_t>(*count, room)));
  std::int32_t read = 0;
  for (; read < *count; ++read) {
    if (file.readNonBlank(characters.data(), characters.size()) != characters.size()) break;
    bits_.append(bytesPerPattern_, '\0');
    char* pattern = bits_.data() + bits_.size() - bytesPerPattern_;
    for (std::size_t j = 0; j < characters.size(); ++j) {
      if (characters[j] == '1') pattern[j / 8] = static_cast<char>(pattern[j / 8] | (1 << (j % 8)));
    }
  }
  count_ = read;
  firstIndex_.reserve(static_cast<std::size_t>(count_));
  for (std::int32_t i = 0; i < count_; ++i) {
    firstIndex_.emplace(
        std::string_view(bits_).substr(static_cast<std::size_t>(i) * bytesPerPattern_, bytesPerPattern_), i);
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
  const auto found = firstIndex_.find(packedBits);
  if (found == firstIndex_.end()) return std::nullopt;
  return found->second;
}

void DistributionTable::appendPattern(std::int32_t i, std::string& out) const {
  const char* pattern = bits_.data() + static_cast<std::size_t>(i) * bytesPerPattern_;
  for (std::int64_t j = 0; j < length_; ++j) out.push_back(pattern[j / 8] & (1 << (j % 8)) ? '1' : '0');
}

}  // namespace engine
