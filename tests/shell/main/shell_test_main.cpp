// The main of the shell's tests: each case leaves the seams of the command watch as the program sets them
// and the help cursor off (a RunningApp leaves the state of its application clean itself, while the
// application is there; the help cursor is the whole process's and outlives it).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "clean_state.h"
#include "platform/app/message_filter.h"
#include "shell/app/command_work.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto* state = new CleanState;
  // The program's own values, as no case has changed them yet.
  const CommandWork::Clock::duration showAfter = CommandWork::SetShowAfter({});
  CommandWork::SetShowAfter(showAfter);
  const std::chrono::milliseconds watchInterval = CommandWork::SetWatchInterval({});
  CommandWork::SetWatchInterval(watchInterval);
  state->Add([showAfter] {
    if (CommandWork::SetShowAfter(showAfter) == showAfter) return std::string();
    return std::string("the delay before the progress window changed");
  });
  state->Add([watchInterval] {
    if (CommandWork::SetWatchInterval(watchInterval) == watchInterval) return std::string();
    return std::string("the interval between the watches of a command changed");
  });
  state->Add([] {
    if (!platform::helpCursorShown()) return std::string();
    platform::setHelpCursor(false);
    return std::string("context help on (the help cursor shown)");
  });
  return RunCasesCheckingTheirState(state);
}
