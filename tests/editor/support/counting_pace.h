#pragma once

#include "editor/model/work_pace.h"

namespace editor::test {

// A pace that counts its breaks, those past the point of no return on their own, and stops the operation at
// its n-th break before that point (from 1; 0: never) by throwing Stopped.
class CountingPace : public WorkPace {
 public:
  struct Stopped {};
  struct Counts {
    long long steps = 0;
    long long pieces = 0;
  };

  explicit CountingPace(long long stopAt = 0) : stopAt_(stopAt) {}

  void Step() override;
  void Piece() override;
  WorkPace& PastReturn() override { return pastReturn_; }

  // The breaks before the point of no return, and past it.
  Counts before;
  Counts past() const { return pastReturn_.counts; }
  // A break that could stop came after one past the point of no return.
  bool stoppableAfterReturn = false;

 private:
  class PastReturnPace : public WorkPace {
   public:
    void Step() override { ++counts.steps; }
    void Piece() override { ++counts.pieces; }
    WorkPace& PastReturn() override { return *this; }
    Counts counts;
  };

  void Break();

  long long stopAt_;
  PastReturnPace pastReturn_;
};

}  // namespace editor::test
