#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/symmetry/symmetry_variant_writer.h"

// Rotation of the image on a two-dimensional symmetry segment about the
// segment's centre, in 36 steps of about ten degrees.
namespace engine {

// Angle steps of the two rotation kinds; they differ in the last digits.
inline constexpr double kRotationStep = 0.1745329;
inline constexpr double kRotationScalingStep = 0.1745333;
inline constexpr int kRotationSteps = 36;

// The angle of step k in single precision.
float rotationAngle(int k, double step);

// The cells moved so that their left and right margins (and their top and
// bottom margins) differ by at most one, the larger one right (bottom).
std::vector<std::int32_t> centre2D(std::span<const std::int32_t> cells, const SegmentGeometry& segment);

// The cells turned by `angle` about ((width - 2) / 2, (height - 2) / 2);
// ones turned out of the segment are lost, ones landing together merge.
void rotate2D(std::span<const std::int32_t> cells, const SegmentGeometry& segment, float angle,
              CellCanvas& canvas, std::vector<std::int32_t>& rotated);

// The input once more, then for every step every translation of the turned
// image; the image is centred first.
void storeRotations2D(const SplitVector& input, const SegmentGeometry& image, VariantSink& sink);

// The input once more, then for every step the turned image, its reduced
// copy and its enlargements; the image is centred first.
void storeRotationScalings2D(const SplitVector& input, const SegmentGeometry& image,
                             VariantSink& sink);

}  // namespace engine
