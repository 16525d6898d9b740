#include "prediction/runs/floating_point.h"

#include <cfenv>

void MaskFloatingPointExceptions() {
#if defined(__GLIBC__)
  // Traps are off by default; this undoes any library that turned one on.
  fedisableexcept(FE_ALL_EXCEPT);
#endif
}
