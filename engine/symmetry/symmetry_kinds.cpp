#include "engine/symmetry/symmetry_kinds.h"

#include "engine/store/pattern_store.h"
#include "engine/settings.h"
#include "engine/symmetry/symmetry_rotation.h"
#include "engine/symmetry/symmetry_scaling1d.h"
#include "engine/symmetry/symmetry_scaling2d.h"
#include "engine/symmetry/symmetry_segment.h"
#include "engine/symmetry/symmetry_variant_writer.h"

namespace {

using namespace engine;

// Appends every variant to the pattern store.
class StoreSink final : public VariantSink {
 public:
  void store(std::span<const std::int32_t> positions) override { appendPattern(positions); }
};

SegmentGeometry imageSegment() {
  return {engineSettings.symmetryStart, engineSettings.xDimension, engineSettings.yDimension};
}

// The dispatcher runs a kind only on a segment that fits; the kinds are
// public too, so they check again rather than write outside the vector.
template <class Kind>
void storeVariants(std::string_view vector, bool segmentFits, const SegmentGeometry& segment, Kind kind) {
  if (!segmentFits) return;
  StoreSink sink;
  kind(splitAtSegment(vector, segment), segment, sink);
}

}  // namespace

void kv_SymScaling1D(int, std::string_view vector) {
  scalingLength = engineSettings.xDimension;
  storeVariants(vector, segmentFits1D(vector.size()), {engineSettings.symmetryStart, scalingLength, 1},
                storeScalings1D);
}

void kv_SymScaling2D(int, std::string_view vector) {
  storeVariants(vector, segmentFits2D(vector.size()), imageSegment(), storeScalings2D);
}

void kv_SymzRotate2D(int, std::string_view vector) {
  storeVariants(vector, segmentFits2D(vector.size()), imageSegment(), storeRotations2D);
}

void kv_SymzRotateScaling2D(int, std::string_view vector) {
  storeVariants(vector, segmentFits2D(vector.size()), imageSegment(), storeRotationScalings2D);
}
