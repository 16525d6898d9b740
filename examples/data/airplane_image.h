#pragma once

#include <array>
#include <string_view>

namespace examples::data {

// A 40 x 40 airplane image, top row first, each row left to right: '#' for an
// ink cell, '.' for background.
using AirplaneImage = std::array<std::string_view, 40>;

}  // namespace examples::data
