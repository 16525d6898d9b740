#pragma once

#include <string_view>

// The scaling and rotation kinds of symmetry. Each takes the ones count of a
// vector just stored and the vector itself (N = vector.size() characters
// '0'/'1'), and appends its variants to the pattern store. The dispatcher
// calls them only with a segment that lies inside the vector and matches the
// kind's dimensions. They never change the caller's vector: a kind that needs
// the vector in another form (the rotations centre it) builds that form in a
// work vector of its own.

// 1-D scaling and translation (types 3 and 4).
void kv_SymScaling1D(int ones, std::string_view vector);
// 2-D scaling and translation (types 21, 22 and 23).
void kv_SymScaling2D(int ones, std::string_view vector);
// Z-rotation with translation (type 31).
void kv_SymzRotate2D(int ones, std::string_view vector);
// Z-rotation with scaling (types 32, 33 and 34).
void kv_SymzRotateScaling2D(int ones, std::string_view vector);
