#include "examples/stroke_images.h"

#include <array>
#include <span>

namespace examples {
namespace {

struct Stroke {
  int anchor;
  bool horizontal;
  int extraOffset;
};

// Bits 0 to 6 the seven segments of a digit (top, upper left, middle, upper
// right, lower left, lower right, bottom), then parts of a second digit to its
// right.
constexpr std::array<Stroke, 12> kStrokes19{{
    {0, true, 27},
    {0, false, 20},
    {171, true, -11},
    {9, false, 18},
    {171, false, 153},
    {180, false, 151},
    {342, true, -15},
    {9, true, 20},
    {18, false, 75},
    {180, true, -18},
    {189, false, 132},
    {351, true, -16},
}};

constexpr std::array<Stroke, 10> kStrokes32{{
    {135, true, 40},
    {135, false, 33},
    {423, true, -24},
    {144, false, 31},
    {423, false, 257},
    {432, false, 255},
    {711, true, -28},
    {144, true, 33},
    {153, false, 127},
    {432, true, -31},
}};

// The second bar of a thick stroke: eight cells from firstOffset, step apart.
struct ThickBar {
  int bit;
  int firstOffset;
  int step;
};
constexpr std::array<ThickBar, 3> kThickBars32{{{0, -31, 1}, {1, 31, 32}, {6, 33, 1}}};

constexpr int kBarCells = 8;

void setCell(std::string& image, int cell) {
  if (cell >= 0 && static_cast<std::size_t>(cell) < image.size()) image[static_cast<std::size_t>(cell)] = '1';
}

void setStroke(std::string& image, int width, int bit, const Stroke& stroke, StrokeStyle style, int shift) {
  const int base = stroke.anchor + shift;
  const int step = stroke.horizontal ? 1 : width;
  for (int k = 1; k <= kBarCells; ++k) setCell(image, base + k * step);
  const bool plain = style == StrokeStyle::plainBars && bit <= 1;
  if (!plain) setCell(image, base + stroke.extraOffset);
  if (style != StrokeStyle::thick) return;
  for (const ThickBar& bar : kThickBars32) {
    if (bar.bit != bit) continue;
    for (int k = 0; k < kBarCells; ++k) setCell(image, base + bar.firstOffset + k * bar.step);
  }
}

}  // namespace

void setStrokes(std::string& image, int width, unsigned c, int bits, StrokeStyle style, int shift) {
  const std::span<const Stroke> strokes =
      width == 19 ? std::span<const Stroke>(kStrokes19) : std::span<const Stroke>(kStrokes32);
  for (int bit = 0; bit < bits && bit < static_cast<int>(strokes.size()); ++bit) {
    if ((c >> bit & 1u) != 0) setStroke(image, width, bit, strokes[static_cast<std::size_t>(bit)], style, shift);
  }
}

}  // namespace examples
