#pragma once

#include <string_view>

#include "engine/symmetry/symmetry_kinds.h"
#include "engine/symmetry/symmetry_segment.h"
#include "engine/symmetry/symmetry_translation.h"

// Appends the symmetry variants of one vector just stored (N = vector.size()
// characters '0'/'1', ones of them '1') to the pattern store, by kind:
//   1, 2 1-D translation          3, 4 1-D scaling
//   11 / 12 / 13 2-D translation in x / y / both
//   21-23 2-D scaling      31 z-rotation      32-34 z-rotation with scaling
// The type is taken as unsigned; 0 and every other value add nothing, and so
// does a segment that does not fit the vector or the kind's dimensions. The
// caller's vector is never changed.
void kv_Symmetry(int type, int ones, std::string_view vector);
