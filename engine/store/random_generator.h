#pragma once

// The process-wide pseudo-random sequence shared by the local-minimum
// recognition and the example generators. It starts at seed 1 and is never
// reseeded, so the same commands in the same order draw the same numbers.
namespace engine {

// Returns the next draw, a whole number from 0 to 32767.
int randomNext();

}  // namespace engine
