#pragma once

#include <cstdint>

namespace reference {

// Weight of a stored pattern of b ones lying inside a candidate of a ones, in
// a network of n neurons: 0 when a < b or b < 0, else the band of n applied
// to the distance a - b.
std::int32_t weight(std::int32_t a, std::int32_t b, std::int32_t n);

}  // namespace reference
