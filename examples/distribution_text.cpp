/*
 * Writes the shifter's user-distribution file. The fixed explanation lines come first, then a
 * title chosen by the number of groups, a count line, and one line for each combination of the
 * groups' one-hot classes. Every line carries a set number of trailing blanks.
 */
#include "examples/distribution_text.h"

#include <string>
#include <string_view>

#include "engine/settings.h"
#include "engine/files/text_writer.h"
#include "engine/files/whole_file.h"
#include "progress/work_progress.h"

namespace {

struct Line {
  std::string_view text;
  int trailingBlanks;
};

// Lines 1 to 14, the same for every number of groups.
constexpr Line kExplanation[] = {
    {"*", 0},
    {"", 0},
    {"User Distribution Data File", 1},
    {"Format:", 22},
    {"1. Comment Section;", 13},
    {"2. M N", 29},
    {"3. User Distribution data", 13},
    {"", 41},
    {"Explanation:", 22},
    {"M -- the number of output neurons,", 3},
    {"\t\tit must agree with the recognition data.", 1},
    {"N -- the number of configurations,", 8},
    {"      Any thing after N will be ignored", 6},
    {"", 47},
};

// Blanks after pattern j, by j mod 9.
constexpr int kPatternBlanks[] = {31, 34, 37, 40, 43, 46, 49, 30, 33};

// The padding comes after the text, so an empty text gives a line of blanks only.
void WriteLine(TextWriter& file, std::string_view text, int trailingBlanks) {
  file << text << std::string(static_cast<std::size_t>(trailingBlanks), ' ') << '\n';
}

// Any count other than 2 or 3 gets the four-group title.
std::string_view TitleOf(int groups) {
  switch (groups) {
    case 2: return "Example: 2N1C Shifter User Distribution";
    case 3: return "3N1C Shifter User Distribution";
    default: return "  4N1C Shifter User Distribution";
  }
}

// Pattern j of the groups: group 1 changes fastest, then group 0, then the
// groups from 2 upward.
std::string PatternOf(int j, int groups) {
  static constexpr std::string_view kClasses[] = {"100", "010", "001"};
  std::string pattern(static_cast<std::size_t>(3 * groups), '0');
  const auto place = [&](int group, int digit) { pattern.replace(3 * group, 3, kClasses[digit]); };
  place(1, j % 3);
  j /= 3;
  place(0, j % 3);
  j /= 3;
  for (int group = 2; group < groups; ++group) {
    place(group, j % 3);
    j /= 3;
  }
  return pattern;
}

}  // namespace

int WriteDistributionFile(int groups) {
  WholeFile file(engineSettings.distributionFileName);
  if (!file.isOpen()) return 1;
  for (const Line& line : kExplanation) WriteLine(file, line.text, line.trailingBlanks);
  WriteLine(file, TitleOf(groups), 11);
  WriteLine(file, "*", 52);
  int patterns = 1;
  // Equals 3 to the power of groups: 9, 27 or 81.
  for (int g = 0; g < groups; ++g) patterns *= 3;
  // For two groups this line reads "6 9".
  WriteLine(file, std::to_string(3 * groups) + " " + std::to_string(patterns), 53);
  for (int j = 0; j < patterns; ++j) {
    // The blank counts repeat every nine patterns.
    WriteLine(file, PatternOf(j, groups), kPatternBlanks[j % 9]);
    progress::atBoundary();
  }
  return file.close() ? 0 : 1;
}
