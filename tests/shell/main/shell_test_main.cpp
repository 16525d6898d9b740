// The main of the shell's tests: each case leaves the seams of the command watch as the program sets them
// and the help cursor off (a RunningApp leaves the state of its application clean itself, while the
// application is there; the help cursor is the whole process's and outlives it).
#include <gtest/gtest.h>

#include <string>

#include "clean_state.h"
#include "help_cursor_state.h"
#include "progress/work_progress.h"
#include "shell/app/command_work.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto* state = new CleanState;
  state->Add([] {
    if (CommandWork::SetShowAfter(CommandWork::kShowAfter) == CommandWork::kShowAfter) return std::string();
    return std::string("the delay before the progress window changed");
  });
  state->Add([] {
    if (CommandWork::SetWatchInterval(progress::kWatchInterval) == progress::kWatchInterval) return std::string();
    return std::string("the interval between the watches of a command changed");
  });
  state->Add(HelpCursorLeftOn);
  return RunCasesCheckingTheirState(state);
}
