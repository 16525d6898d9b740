/*
 * Scores the distribution file's output patterns. Each stored pattern whose outside positions are
 * all set projects its inside positions onto the cleared section. If that projection equals an
 * output pattern, the pattern's weight is added to that output's score. The file is reread on
 * every call. The winner is copied into the section.
 */
#include "reference_user_output.h"

#include <fstream>

#include "engine/settings.h"
#include "reference_reading.h"
#include "reference_store_walk.h"
#include "reference_weight.h"

namespace reference {
namespace {

constexpr std::int64_t kMaxCount = 100000;

void clearSection(Section section, std::string& vector) {
  for (std::int32_t p = section.start; p < section.start + section.length; ++p) vector[p] = '0';
}

}  // namespace

Distribution loadDistribution() {
  Distribution distribution;
  std::ifstream in(engineSettings.distributionFileName, std::ios::binary);
  if (!in) return distribution;
  skipComment(in);
  // The base follows each number's prefix, as strtol does with base 0.
  in.unsetf(std::ios::basefield);  // "0x" hexadecimal, leading "0" octal
  long length = 0;
  long count = 0;
  if (!(in >> length >> count)) return distribution;
  // length is kept even when out of range, so userDefinedOutput reports the mismatch, while count
  // stays 0 and the table empty.
  distribution.length = length;
  if (length < 2 || length > kMaxCount || count < 0 || count > kMaxCount) return distribution;
  distribution.count = count;
  // A '\0' slot can never equal a character read by operator>>, so unfilled slots match nothing.
  distribution.table.assign(static_cast<std::size_t>(length * count), '\0');
  for (char& slot : distribution.table) {
    char c = 0;
    if (!(in >> c)) break;
    slot = c;
  }
  return distribution;
}

std::optional<std::int64_t> findPattern(const Distribution& distribution, Section section,
                                        const std::string& vector) {
  if (distribution.length != section.length) return std::nullopt;
  const std::int64_t length = distribution.length;
  for (std::int64_t i = 0; i < distribution.count; ++i) {
    bool equal = true;
    for (std::int64_t j = 0; j < length && equal; ++j) {
      equal = distribution.table[static_cast<std::size_t>(i * length + j)] == vector[section.start + j];
    }
    if (equal) return i;
  }
  return std::nullopt;
}

Score userDefinedOutput(Section section, std::int32_t ones, std::string& vector, bool listing) {
  // The section starts all '0'. The walk sets each pattern's inside positions, then clears them
  // again.
  clearSection(section, vector);
  const Distribution distribution = loadDistribution();
  if (distribution.length != section.length) {
    put(" Recognition data does not match user distribution data \n");
    return Score{};
  }

  const std::int32_t n = static_cast<std::int32_t>(engineSettings.neuronCount);
  // ones counted a single '1' in the section. Adding the section length lets patterns fill the
  // whole section.
  const std::int32_t outsideOnes = ones - 1;
  std::vector<std::uint32_t> scores(static_cast<std::size_t>(distribution.count), 0);
  walkStore(std::int64_t{outsideOnes} + section.length, [&](StoredPattern& pattern) {
    bool rejected = false;
    // Stops at the first unset outside position; walkStore skips the rest. Inside positions set
    // before that are cleared below.
    while (pattern.more() && !rejected) {
      const std::int32_t position = pattern.next();
      if (inside(section, position)) {
        vector[position] = '1';
      } else {
        rejected = !isSet(vector, position);
      }
    }
    if (!rejected) {
      // Example: 5 outside ones and a pattern setting 2 inside positions give a candidate of 7
      // ones.
      const std::int32_t insideOnes = countOnes(vector.substr(section.start, section.length));
      const std::int32_t w = weight(outsideOnes + insideOnes, pattern.size(), n);
      // The projection must equal an output pattern exactly, '0's included.
      if (const auto match = findPattern(distribution, section, vector)) {
        std::uint32_t& score = scores[static_cast<std::size_t>(*match)];
        score = addCapped(score, w);
      }
    }
    // Clearing after every pattern keeps projections from building up.
    clearSection(section, vector);
  });

  if (listing) {
    put(" User defined output neural patterns: \n");
    for (std::int64_t i = 0; i < distribution.count; ++i) {
      const std::uint32_t score = scores[static_cast<std::size_t>(i)];
      if (score == 0) continue;
      // Writes the L raw characters with no line breaks or CR LF conversion.
      const char* pattern = distribution.table.data() + i * distribution.length;
      outputFile.write(pattern, distribution.length);
      put("     ");
      putNumber(score);
      put("\n");
    }
    put(" End of the Distribution \n");
  }

  // With no winner the section stays all '0'.
  const ArgMax best = argMax(scores);
  if (best.winner >= 0) {
    for (std::int64_t j = 0; j < distribution.length; ++j) {
      vector[section.start + j] =
          distribution.table[static_cast<std::size_t>(best.winner * distribution.length + j)];
    }
  }
  return best.score;
}

}  // namespace reference
