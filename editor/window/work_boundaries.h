#pragma once

#include "editor/model/work_pace.h"

namespace editor {

// The breaks of a document's long operations as boundaries of the command that runs them: a step is a
// frequent boundary, a piece a seldom one, and a stop asked for at either throws progress::WorkStopped.
// Past the point of no return the work is watched as before (the windows paint, the clock moves) but a
// stop is not taken: the work goes on to its end.
WorkPace& WorkBoundaries();

}  // namespace editor
