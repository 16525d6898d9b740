#pragma once

#include "shell/app/command_work.h"

// While it lives, every command is long (its progress window comes up at its
// first watch) or short (none comes up), whatever the machine's pace.
class ShowProgressAfter {
 public:
  static constexpr CommandWork::Clock::duration kAtOnce{0};
  static constexpr CommandWork::Clock::duration kNever = CommandWork::Clock::duration::max();

  explicit ShowProgressAfter(CommandWork::Clock::duration delay) : previous_(CommandWork::SetShowAfter(delay)) {}
  ~ShowProgressAfter() { CommandWork::SetShowAfter(previous_); }
  ShowProgressAfter(const ShowProgressAfter&) = delete;
  ShowProgressAfter& operator=(const ShowProgressAfter&) = delete;

 private:
  CommandWork::Clock::duration previous_;
};
