/*
 * Scores a vector's section against the user's distribution of output patterns. Each stored
 * pattern that fits, and whose packed inside offsets match a distribution pattern, adds its weight
 * to that pattern's score. The distribution reloads only when its name, size or write time
 * changes. scored_ marks the nonzero entries of scores_ so that resets stay cheap.
 */
#include "engine/recognition/user_output.h"

#include <algorithm>
#include <vector>

#include "engine/files/output_file.h"
#include "engine/recognition/result_lines.h"
#include "engine/settings.h"
#include "progress/work_progress.h"

RecognitionClass recognizer;

void RecognitionClass::LoadDistribution() {
  const std::string& name = engineSettings.distributionFileName;
  std::error_code error;
  std::optional<FileStamp> stamp;
  const auto size = std::filesystem::file_size(name, error);
  if (!error) {
    const auto written = std::filesystem::last_write_time(name, error);
    if (!error) stamp = FileStamp{size, written};
  }
  // A file whose size or time cannot be read has no stamp, so it is loaded on every call.
  if (stamp && stamp == loadedStamp_ && name == loadedName_) return;
  Distribution.load();
  loadedStamp_ = stamp;
  loadedName_ = name;
}

void RecognitionClass::clearScores(std::int32_t count) {
  // Only entries noted in scored_ are zeroed, so a reset costs the number scored rather than the
  // table size.
  for (const std::int32_t i : scored_) scores_[static_cast<std::size_t>(i)] = 0;
  scored_.clear();
  scores_.resize(static_cast<std::size_t>(count), 0);
}

RecognitionClass::Result RecognitionClass::UserDefinedOutput(const engine::RecognitionVector& v, bool print) {
  const engine::Section section = v.section;
  // The section reads '0' on every way out, including a length mismatch.
  for (std::int32_t p = section.start; p < section.start + section.length; ++p) v.printed.set(p, '0');
  LoadDistribution();
  if (Distribution.length() != section.length) {
    engine::PrintDistributionMismatch();
    return {};
  }

  clearScores(Distribution.count());
  const std::int32_t outsideOnes = engine::onesOutsideSection(v.vector, section);
  engine::forEachFittingPattern(
      v.vector, section, outsideOnes, {.maxInsideOnes = section.length}, v.store,
      [&](std::int32_t size, std::span<const std::int32_t> inside) {
        const auto index = Distribution.FindPattern(Distribution.packed(inside));
        if (!index) return;
        // Inside offsets become ones of the candidate: 3 outside ones plus 2 inside, with size 4,
        // give weights.at(1).
        const std::int64_t ones = std::int64_t{outsideOnes} + static_cast<std::int64_t>(inside.size());
        engine::Energy& score = scores_[static_cast<std::size_t>(*index)];
        if (score == 0) scored_.push_back(*index);
        engine::addScore(score, v.weights.at(ones - size));
      });
  // A pattern can be noted twice when its first vote weighed 0.
  std::sort(scored_.begin(), scored_.end());
  scored_.erase(std::unique(scored_.begin(), scored_.end()), scored_.end());
  // Entries whose every vote weighed 0 are dropped, so only positive scores are printed and
  // compared.
  std::erase_if(scored_, [&](std::int32_t i) { return scores_[static_cast<std::size_t>(i)] == 0; });

  if (print) {
    outputFile.write(" User defined output neural patterns: \r\n");
    std::string line;
    for (const std::int32_t i : scored_) {
      progress::atBoundary();
      line.clear();
      Distribution.appendPattern(i, line);
      line += "     ";
      outputFile.write(line);
      outputFile.writeNumber(std::uint64_t{scores_[static_cast<std::size_t>(i)]});
      outputFile.write("\r\n");
    }
    outputFile.write(" End of the Distribution \r\n");
  }

  // Arg-max in table order; patterns that scored 0 tie at 0 while nothing scored.
  if (scored_.empty()) return {0, Distribution.count()};
  Result result;
  std::int32_t winner = scored_.front();
  for (const std::int32_t i : scored_) {
    const engine::Energy score = scores_[static_cast<std::size_t>(i)];
    // Strictly greater moves the winner and equal adds a tie; scored_ holds only positive scores
    // here.
    if (score > result.energy) {
      result = {score, 1};
      winner = i;
    } else if (score == result.energy) {
      ++result.ties;
    }
  }
  std::string filling;
  Distribution.appendPattern(winner, filling);
  // The winner's pattern text gives one character per section position.
  for (std::int32_t j = 0; j < section.length; ++j)
    v.printed.set(section.start + j, filling[static_cast<std::size_t>(j)]);
  return result;
}
