#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reference_energy.h"

// User-defined output of the reference recogniser: the output patterns of the
// distribution file, each scored by the stored patterns that project onto it.
namespace reference {

struct Distribution {
  std::int64_t length = 0;  // L
  std::int64_t count = 0;   // P
  std::vector<char> table;  // pattern i at i * L .. i * L + L - 1
};

// Reads the distribution file anew. A file that cannot be read or holds
// counts out of range gives an empty table; a file that ends early leaves the
// missing slots unset (they match nothing).
Distribution loadDistribution();

// Index of the first output pattern equal to the section; none when L differs
// from the section's length.
std::optional<std::int64_t> findPattern(const Distribution& distribution, Section section,
                                        const std::string& vector);

// Scores the output patterns against the store, writes the listing when
// listing is set, and fills the section with the winner.
Score userDefinedOutput(Section section, std::int32_t ones, std::string& vector, bool listing);

}  // namespace reference
