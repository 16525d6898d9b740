#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/symmetry/symmetry_variant_writer.h"

namespace testing_support {

// Keeps every variant it receives as a vector of n characters '0'/'1'; a
// variant whose positions do not ascend or reach past n throws.
class VariantRecorder final : public engine::VariantSink {
 public:
  explicit VariantRecorder(std::size_t n) : n_(n) {}
  void store(std::span<const std::int32_t> positions) override;

  std::vector<std::string> variants;

 private:
  std::size_t n_;
};

// One symmetry kind as its position-list operation.
using SymmetryKind = void (*)(const engine::SplitVector&, const engine::SegmentGeometry&,
                              engine::VariantSink&);

// The variants that `kind` produces for `vector`, in order.
std::vector<std::string> variantsOf(SymmetryKind kind, std::string_view vector,
                                    const engine::SegmentGeometry& segment);

// The rows of an image joined row by row.
std::string joinRows(std::initializer_list<std::string_view> rows);

// A 0 image of width x height with ones at the given (x, y) cells.
std::string imageWithOnes(int width, int height, std::initializer_list<std::pair<int, int>> ones);

}  // namespace testing_support
