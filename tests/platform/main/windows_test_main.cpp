// The main of the test programs of windows. One application object lives for the whole run, as in the
// program, with settings of its own, and an action that waited for a modal window which never opened ends
// with its test case. Each case leaves no window open and the help cursor off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>

#include "clean_state.h"
#include "help_cursor_state.h"
#include "private_settings.h"
#include "test_application.h"

namespace {

// Made when the cases start to run (listing them needs no display), gone before the static objects.
class ApplicationOfTheRun : public ::testing::Environment {
 public:
  ApplicationOfTheRun(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  void SetUp() override {
    useSettingsOfThisProcessAlone();
    application_ = std::make_unique<platform::Application>(argc_, argv_, "Quentivar Vantorique");
    // A steady caret, so that pictures of windows do not depend on the moment they are taken.
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override { application_.reset(); }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<platform::Application> application_;
};

class DropWaitingActions : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { dropWaitingModalActions(); }
};

// The windows a case showed and left up (a modal box among them), closed.
std::string CloseWindowsLeftUp() {
  std::string left;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    left += (left.empty() ? "" : ", ") + ("the window \"" + window->windowTitle().toStdString() + "\"");
    window->close();
  }
  return left;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ApplicationOfTheRun(argc, argv));
  ::testing::UnitTest::GetInstance()->listeners().Append(new DropWaitingActions);
  auto* state = new CleanState;
  state->Add(CloseWindowsLeftUp);
  state->Add(HelpCursorLeftOn);
  return RunCasesCheckingTheirState(state);
}
