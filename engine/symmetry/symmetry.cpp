/*
 * Sends a vector just stored to the symmetry generator of its kind, but only when the configured
 * segment fits the vector's length. The dispatch runs through guardOperation, so a stop during
 * variant generation is handled by whichever operation is outermost.
 */
#include "engine/symmetry/symmetry.h"

#include "engine/store/operation_stop.h"

namespace {

void addVariants(int type, int ones, std::string_view vector) {
  using engine::segmentFits1D;
  using engine::segmentFits2D;
  const auto n = vector.size();
  // 1-D kinds check the segment with segmentFits1D and 2-D kinds with segmentFits2D, both against
  // n.
  switch (static_cast<unsigned>(type)) {
    case 1:
    case 2:
      if (segmentFits1D(n)) kv_SymTranslation1D(ones, vector);
      break;
    case 3:
    case 4:
      if (segmentFits1D(n)) kv_SymScaling1D(ones, vector);
      break;
    case 11:
      if (segmentFits2D(n)) kv_SymxTranslation2D(ones, vector);
      break;
    case 12:
      if (segmentFits2D(n)) kv_SymyTranslation2D(ones, vector);
      break;
    case 13:
      if (segmentFits2D(n)) kv_SymxyTranslation2D(ones, vector);
      break;
    case 21:
    case 22:
    case 23:
      if (segmentFits2D(n)) kv_SymScaling2D(ones, vector);
      break;
    case 31:
      if (segmentFits2D(n)) kv_SymzRotate2D(ones, vector);
      break;
    case 32:
    case 33:
    case 34:
      if (segmentFits2D(n)) kv_SymzRotateScaling2D(ones, vector);
      break;
    default:
      break;
  }
}

}  // namespace

// Run by the training readers inside their own operation, which a stop of
// the variants then ends.
void kv_Symmetry(int type, int ones, std::string_view vector) {
  // Inside the training reader's guarded operation this only calls through, so a stop unwinds to
  // that reader. Called alone, it is its own entry point: a stop empties the store and yields 0,
  // and this function ignores that result.
  engine::guardOperation(0, [=] {
    addVariants(type, ones, vector);
    return 0;
  });
}
