#pragma once

#include <cstdint>
#include <string>

#include "prediction/encoders/engine_files.h"
#include "engine/files/text_writer.h"

// The candidates of the enumerative encoding: every combination of levels.

// Fewer candidates than this are written.
inline constexpr std::uint64_t enumerationLimit = 250000;

// base to the power exponent in decimal, exactly, for any size.
std::string exactPower(int base, std::uint32_t exponent);

// Whether base to the power exponent is below `limit` (base >= 0).
bool powerBelow(int base, std::uint32_t exponent, std::uint64_t limit);

// Every combination p = 0 .. levels^variables - 1 in ascending order, one
// line each: variable c at level (p div levels^c) mod levels, so variable 0
// changes fastest. Call only when powerBelow holds.
void writeEveryCombination(TextWriter& distribution, const LevelGroups& groups, int levels, std::uint32_t variables);
