/*
 * Supplies one shared pace whose breaks do nothing and whose PastReturn gives itself back, so work
 * runs straight through.
 */
#include "editor/model/work_pace.h"

namespace editor {
namespace {

class NoPace final : public WorkPace {
 public:
  void Step() override {}
  void Piece() override {}
  WorkPace& PastReturn() override { return *this; }
};

}  // namespace

WorkPace& Unpaced() {
  static NoPace pace;
  return pace;
}

}  // namespace editor
