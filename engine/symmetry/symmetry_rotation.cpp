#include "engine/symmetry/symmetry_rotation.h"

#include <cmath>

#include "engine/symmetry/symmetry_scaling2d.h"

namespace engine {

namespace {

std::int32_t floorHalf(std::int32_t value) {
  return value >= 0 ? value / 2 : -((1 - value) / 2);
}

// Every placement of the cells' bounding box inside the segment, by x
// offset then y offset.
void storeTranslations(std::span<const std::int32_t> cells, VariantWriter& writer,
                       std::vector<std::int32_t>& atCorner) {
  const SegmentGeometry& segment = writer.segment();
  const CellBox box = boundingBox(cells, segment);
  const std::int32_t countX = segment.width - box.right + box.left;
  const std::int32_t countY = segment.height - box.bottom + box.top;
  moveToCorner(cells, box, segment.width, atCorner);
  for (std::int32_t tx = 0; tx < countX; ++tx) {
    for (std::int32_t ty = 0; ty < countY; ++ty) {
      writer.storeIfSparse(atCorner, {tx, ty, box.columns(), box.rows()});
    }
  }
}

// The input once more; then, when the segment holds ones, the image is
// centred and each of its turns is handed to `visit` with the writer.
template <class Visit>
void storeEachRotation(const SplitVector& input, const SegmentGeometry& image, VariantSink& sink,
                       double angleStep, Visit visit) {
  VariantWriter writer(input, image, sparseBound2D(image), sink);
  writer.storeIfSparse(input.cells, writer.wholeSegment());
  if (input.cells.empty()) return;
  const std::vector<std::int32_t> centred = centre2D(input.cells, image);
  CellCanvas canvas(image.cellCount());
  std::vector<std::int32_t> rotated;
  for (int k = 0; k < kRotationSteps; ++k) {
    rotate2D(centred, image, rotationAngle(k, angleStep), canvas, rotated);
    visit(rotated, writer);
  }
}

}  // namespace

float rotationAngle(int k, double step) { return static_cast<float>(k * step); }

std::vector<std::int32_t> centre2D(std::span<const std::int32_t> cells, const SegmentGeometry& segment) {
  if (cells.empty()) return {};
  const CellBox box = boundingBox(cells, segment);
  const std::int32_t dx = floorHalf((segment.width - 1 - box.right) - box.left);
  const std::int32_t dy = floorHalf((segment.height - 1 - box.bottom) - box.top);
  const std::int32_t shift = dx + dy * segment.width;
  std::vector<std::int32_t> centred;
  centred.reserve(cells.size());
  for (std::int32_t cell : cells) centred.push_back(cell + shift);
  return centred;
}

void rotate2D(std::span<const std::int32_t> cells, const SegmentGeometry& segment, float angle,
              CellCanvas& canvas, std::vector<std::int32_t>& rotated) {
  // The centre is not the geometric middle: (width - 2) / 2, not (width - 1) / 2.
  const double cx = (segment.width - 2) / 2.0;
  const double cy = (segment.height - 2) / 2.0;
  const double cosine = std::cos(static_cast<double>(angle));
  const double sine = std::sin(static_cast<double>(angle));
  for (std::int32_t cell : cells) {
    // X, Y and the turned X', Y' are held in single precision; sums and
    // products in double.
    const auto x = static_cast<double>(static_cast<float>(cell % segment.width - cx));
    const auto y = static_cast<double>(static_cast<float>(cy - cell / segment.width));
    const auto turnedX = static_cast<double>(static_cast<float>(cosine * x - sine * y));
    const auto turnedY = static_cast<double>(static_cast<float>(sine * x + cosine * y));
    // Truncation toward zero: a point just left of column 0 (above row 0)
    // lands in it; "minus one half" moves every row up by one at angle 0.
    const double column = std::trunc(cx + turnedX + 0.5);
    const double row = std::trunc(cy - turnedY - 0.5);
    if (column < 0 || column >= segment.width || row < 0 || row >= segment.height) continue;
    canvas.mark(static_cast<std::int32_t>(column) + static_cast<std::int32_t>(row) * segment.width);
  }
  canvas.collectInto(rotated);
}

void storeRotations2D(const SplitVector& input, const SegmentGeometry& image, VariantSink& sink) {
  std::vector<std::int32_t> atCorner;
  storeEachRotation(input, image, sink, kRotationStep,
                    [&](std::span<const std::int32_t> rotated, VariantWriter& writer) {
                      storeTranslations(rotated, writer, atCorner);
                    });
}

void storeRotationScalings2D(const SplitVector& input, const SegmentGeometry& image,
                             VariantSink& sink) {
  storeEachRotation(input, image, sink, kRotationScalingStep,
                    [](std::span<const std::int32_t> rotated, VariantWriter& writer) {
                      writer.storeIfSparse(rotated, writer.wholeSegment());
                      storeReducedAndEnlarged2D(rotated, writer);
                    });
}

}  // namespace engine
