#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the parameter dialogs hold them: plain decimal text.

// Leading blanks skipped, an optional sign, the digits up to the first other
// character; no digits reads 0. A value beyond the type is held at its limit.
std::int32_t TextToInt32(std::string_view text);
std::uint32_t TextToUint32(std::string_view text);

// The decimal text of a number ("%d").
std::string NumberText(std::int64_t value);
