/*
 * Records each variant a symmetry kind emits as a '0'/'1' string as long as the whole input, so
 * tests can compare variants as text. variantsOf splits the input at the segment, runs the kind
 * into a recorder of that length and returns the strings in the order they were stored. joinRows
 * and imageWithOnes build row-major images.
 */
#include "variant_recorder.h"

#include <stdexcept>

namespace testing_support {

void VariantRecorder::store(std::span<const std::int32_t> positions) {
  // The store needs each pattern's positions strictly ascending.
  for (std::size_t i = 1; i < positions.size(); ++i) {
    if (positions[i - 1] >= positions[i]) throw std::logic_error("variant positions not ascending");
  }
  std::string vector(n_, '0');
  // Cells the variant does not name stay '0'. at() throws std::out_of_range for a position at or
  // past n, and a negative position becomes a huge index and throws too.
  for (std::int32_t position : positions) vector.at(static_cast<std::size_t>(position)) = '1';
  variants.push_back(std::move(vector));
}

std::vector<std::string> variantsOf(SymmetryKind kind, std::string_view vector,
                                    const engine::SegmentGeometry& segment) {
  VariantRecorder recorder(vector.size());
  // The recorder is sized to the whole vector, so the outside neurons appear in each recorded
  // string.
  kind(engine::splitAtSegment(vector, segment), segment, recorder);
  return recorder.variants;
}

std::string joinRows(std::initializer_list<std::string_view> rows) {
  std::string image;
  for (std::string_view row : rows) image += row;
  return image;
}

std::string imageWithOnes(int width, int height, std::initializer_list<std::pair<int, int>> ones) {
  std::string image(static_cast<std::size_t>(width * height), '0');
  for (const auto& [x, y] : ones) image.at(static_cast<std::size_t>(x + y * width)) = '1';
  return image;
}

}  // namespace testing_support
