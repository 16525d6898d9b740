/*
 * Stores every translation of the segment's ones as a full vector. The 1-D span or the 2-D
 * bounding box is found once. For each placement, one work string is rebuilt from the input with a
 * blank segment, the span or the box's rows are copied in at the new place, and the string is
 * stored.
 */
#include "engine/symmetry/symmetry_translation.h"

#include <algorithm>
#include <string>

#include "engine/settings.h"
#include "engine/symmetry/symmetry_segment.h"

namespace {

using namespace engine;

struct Box {
  int left, right, top, bottom;
};

// An image without ones gets the whole image as its box, which gives a single placement at (0, 0).
Box boundingBox(std::string_view v) { return {firstColumn(v), lastColumn(v), firstRow(v), lastRow(v)}; }

// Stores the input with its bounding box moved so that its top left corner
// lies at (tx, ty).
void storeBoxAt(std::string_view in, const Box& box, int tx, int ty, std::string& work) {
  copyOutsideSegment(in, work);
  for (int y = box.top; y <= box.bottom; ++y) {
    // The rows are read from the input, not from work, so the source and the target never overlap.
    // Zeros inside the box are copied as well.
    const auto from = in.begin() + neuronAt(box.left, y);
    std::copy(from, from + (box.right - box.left + 1), work.begin() + neuronAt(tx, y - box.top + ty));
  }
  storeVariant(work);
}

// Example: xDimension 10 with a box spanning columns 3..5 gives 10 - 5 + 3 = 8 placements. tx runs
// 0..7, and at 7 the box ends at column 9.
int placementsX(const Box& box) { return engineSettings.xDimension - box.right + box.left; }
int placementsY(const Box& box) { return engineSettings.yDimension - box.bottom + box.top; }

}  // namespace

void kv_SymTranslation1D(int, std::string_view vector) {
  const int first = firstOne1D(vector);
  const int last = lastOne1D(vector);
  const int spanLength = last - first + 1;
  // Example: xDimension 10 with ones at offsets 2..4 gives 8 offsets, the last ending at offset 9.
  const int count = engineSettings.xDimension - last + first;
  const auto span = vector.begin() + engineSettings.symmetryStart + first;
  std::string work;
  for (int t = 0; t < count; ++t) {
    copyOutsideSegment(vector, work);
    std::copy(span, span + spanLength, work.begin() + engineSettings.symmetryStart + t);
    storeVariant(work);
  }
}

void kv_SymxTranslation2D(int, std::string_view vector) {
  const Box box = boundingBox(vector);
  std::string work;
  for (int tx = 0; tx < placementsX(box); ++tx) storeBoxAt(vector, box, tx, box.top, work);
}

void kv_SymyTranslation2D(int, std::string_view vector) {
  const Box box = boundingBox(vector);
  std::string work;
  for (int ty = 0; ty < placementsY(box); ++ty) storeBoxAt(vector, box, box.left, ty, work);
}

void kv_SymxyTranslation2D(int, std::string_view vector) {
  const Box box = boundingBox(vector);
  std::string work;
  for (int tx = 0; tx < placementsX(box); ++tx)
    for (int ty = 0; ty < placementsY(box); ++ty) storeBoxAt(vector, box, tx, ty, work);
}
