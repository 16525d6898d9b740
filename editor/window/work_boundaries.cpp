#include "editor/window/work_boundaries.h"

#include "progress/work_progress.h"

namespace editor {
namespace {

// Watched, never stopped: the work goes on whatever the watch asks or meets (a stop, memory that runs out
// while the windows paint).
class PastReturnBoundaries final : public WorkPace {
 public:
  void Step() override { Untaken(progress::atBoundary); }
  void Piece() override { Untaken(progress::atSlowBoundary); }
  WorkPace& PastReturn() override { return *this; }

 private:
  static void Untaken(void (*boundary)()) {
    try {
      boundary();
    } catch (...) {
    }
  }
};

class Boundaries final : public WorkPace {
 public:
  void Step() override { progress::atBoundary(); }
  void Piece() override { progress::atSlowBoundary(); }
  WorkPace& PastReturn() override { return pastReturn_; }

 private:
  PastReturnBoundaries pastReturn_;
};

}  // namespace

WorkPace& WorkBoundaries() {
  static Boundaries boundaries;
  return boundaries;
}

}  // namespace editor
