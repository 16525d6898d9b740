#include "engine/recognition/user_output.h"

#include <algorithm>
#include <vector>

#include "engine/files/output_file.h"
#include "engine/recognition/result_lines.h"
#include "engine/settings.h"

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
  if (stamp && stamp == loadedStamp_ && name == loadedName_) return;
  Distribution.load();
  loadedStamp_ = stamp;
  loadedName_ = name;
}

RecognitionClass::Result RecognitionClass::UserDefinedOutput(const engine::RecognitionVector& v, bool print) {
  const engine::Section section = v.section;
  for (std::int32_t p = section.start; p < section.start + section.length; ++p) v.printed.set(p, '0');
  LoadDistribution();
  if (Distribution.length() != section.length) {
    engine::PrintDistributionMismatch();
    return {};
  }

  const engine::SectionPatterns patterns(v.vector, section, {.maxInsideOnes = section.length}, v.store);
  std::vector<engine::Energy> scores(static_cast<std::size_t>(Distribution.count()), 0);
  std::vector<std::int32_t> scored;  // indices with a score, in no order
  for (const auto& pattern : patterns.patterns()) {
    const auto inside = patterns.inside(pattern);
    const auto index = Distribution.FindPattern(Distribution.packed(inside));
    if (!index) continue;
    const std::int64_t ones = std::int64_t{patterns.outsideOnes()} + static_cast<std::int64_t>(inside.size());
    engine::Energy& score = scores[static_cast<std::size_t>(*index)];
    if (score == 0) scored.push_back(*index);
    engine::addScore(score, v.weights.at(ones - pattern.size));
  }
  // A pattern can be noted twice when its first vote weighed 0.
  std::sort(scored.begin(), scored.end());
  scored.erase(std::unique(scored.begin(), scored.end()), scored.end());
  std::erase_if(scored, [&](std::int32_t i) { return scores[static_cast<std::size_t>(i)] == 0; });

  if (print) {
    outputFile.write(" User defined output neural patterns: \r\n");
    std::string line;
    for (const std::int32_t i : scored) {
      line.clear();
      Distribution.appendPattern(i, line);
      line += "     ";
      outputFile.write(line);
      outputFile.writeNumber(std::uint64_t{scores[static_cast<std::size_t>(i)]});
      outputFile.write("\r\n");
    }
    outputFile.write(" End of the Distribution \r\n");
  }

  // Arg-max in table order; patterns that scored 0 tie at 0 while nothing scored.
  if (scored.empty()) return {0, Distribution.count()};
  Result result;
  std::int32_t winner = scored.front();
  for (const std::int32_t i : scored) {
    const engine::Energy score = scores[static_cast<std::size_t>(i)];
    if (score > result.energy) {
      result = {score, 1};
      winner = i;
    } else if (score == result.energy) {
      ++result.ties;
    }
  }
  std::string filling;
  Distribution.appendPattern(winner, filling);
  for (std::int32_t j = 0; j < section.length; ++j)
    v.printed.set(section.start + j, filling[static_cast<std::size_t>(j)]);
  return result;
}
