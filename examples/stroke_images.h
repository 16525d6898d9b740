#pragma once

#include <string>

// The strokes of the stroke image sets: numbered bars of eight cells plus one
// extra cell in a square image of 19 or 32 cells a side (cell = width x row +
// column, row 0 at the top). Combination c selects stroke j with its bit j.
namespace examples {

enum class StrokeStyle {
  standard,   // every stroke as its table gives it
  plainBars,  // 32 x 32: strokes 0 and 1 without their extra cell
  thick,      // 32 x 32: strokes 0, 1 and 6 doubled by a parallel bar
};

// Writes '1' into the image cells of every stroke that combination c selects
// among strokes 0 to bits - 1, each cell moved by shift. Width is 19 (up to 12
// strokes) or 32 (up to 10). A cell outside the image is left out; the shifts
// of the sets keep every cell inside.
void setStrokes(std::string& image, int width, unsigned c, int bits, StrokeStyle style, int shift);

}  // namespace examples
