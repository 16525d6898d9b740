#include "clean_state.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "progress/work_progress.h"

CleanState::CleanState() {
  Add([start = std::filesystem::current_path()] {
    std::error_code error;
    const std::filesystem::path now = std::filesystem::current_path(error);
    if (!error && now == start) return std::string();
    std::filesystem::current_path(start);
    return "the current directory " + (error ? std::string("removed") : now.string());
  });
  Add([] {
    if (progress::InstallWorkWatcher(nullptr) == nullptr) return std::string();
    return std::string("a work watcher installed");
  });
}

void CleanState::Add(Restore restore) { parts_.push_back(std::move(restore)); }

// A failure added here belongs to the case that just ended: the listeners hear of its end before the
// printer of the results does.
void CleanState::OnTestEnd(const ::testing::TestInfo&) {
  for (const Restore& restore : parts_) {
    if (const std::string left = restore(); !left.empty()) ADD_FAILURE() << "The case left behind: " << left << ".";
  }
}

int RunCasesCheckingTheirState(CleanState* state) {
  ::testing::UnitTest::GetInstance()->listeners().Append(state);
  return RUN_ALL_TESTS();
}
