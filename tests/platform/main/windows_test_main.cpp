// The main of the test programs of windows. One application object lives for the whole run, as in the
// program, with settings of its own, and an action that waited for a modal window which never opened ends
// with its test case.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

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

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ApplicationOfTheRun(argc, argv));
  ::testing::UnitTest::GetInstance()->listeners().Append(new DropWaitingActions);
  return RUN_ALL_TESTS();
}
