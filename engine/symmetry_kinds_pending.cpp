#include "engine/symmetry_kinds.h"

// Until the scaling and rotation kinds are built, their types add no variants.
void kv_SymScaling1D(int, std::string_view) {}
void kv_SymScaling2D(int, std::string_view) {}
void kv_SymzRotate2D(int, std::string_view) {}
void kv_SymzRotateScaling2D(int, std::string_view) {}
