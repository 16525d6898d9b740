/*
 * Counts breaks before the point of no return, throws Stopped at the chosen one, and notes
 * stoppable breaks after that point.
 */
#include "counting_pace.h"

namespace editor::test {

void CountingPace::Step() {
  ++before.steps;
  Break();
}

void CountingPace::Piece() {
  ++before.pieces;
  Break();
}

void CountingPace::Break() {
  if (pastReturn_.counts.steps + pastReturn_.counts.pieces > 0) stoppableAfterReturn = true;
  if (before.steps + before.pieces == stopAt_) throw Stopped{};
}

}  // namespace editor::test
