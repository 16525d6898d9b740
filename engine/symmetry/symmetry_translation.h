#pragma once

#include <string_view>

// The translation kinds of symmetry: every placement of the segment's span
// (1-D) or of the image's bounding box (2-D) that fits inside the segment is
// stored as a variant, the input's own placement among them. The segment must
// fit the vector (segmentFits1D / segmentFits2D). The ones count is kept by a
// translation; each variant is stored with the ones it holds.

// 1-D translation (types 1 and 2): placements at offsets 0, 1, ...
void kv_SymTranslation1D(int ones, std::string_view vector);
// 2-D translation along x (type 11), along y (type 12), and along both
// (type 13, x in the outer loop).
void kv_SymxTranslation2D(int ones, std::string_view vector);
void kv_SymyTranslation2D(int ones, std::string_view vector);
void kv_SymxyTranslation2D(int ones, std::string_view vector);
