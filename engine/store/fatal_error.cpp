/*
 * Ends the process with status 1 through std::exit.
 */
#include "engine/store/fatal_error.h"

#include <cstdlib>

namespace engine {

void fatalOutOfMemory() { std::exit(1); }

}  // namespace engine
