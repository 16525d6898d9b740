/*
 * Checks that the free shell calls pass the stored MessageCode or DialogCode to the installed
 * service, and that with none installed they do nothing and return 0.
 */
#include "services/shell_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every call with the code it was given.
class RecordingServices : public ShellServices {
 public:
  std::vector<std::string> calls;
  int answer = 1;
  int InformationBox(int code) override { calls.push_back("info " + std::to_string(code)); return 1; }
  int QuestionBox(int code) override { calls.push_back("question " + std::to_string(code)); return answer; }
  void OpenInEditor(int code) override { calls.push_back("open " + std::to_string(code)); }
  void RunDialog(int code) override { calls.push_back("dialog " + std::to_string(code)); }
};

TEST(ShellServices, CallsReachTheInstalledServiceWithTheStoredCodes) {
  RecordingServices recorder;
  ShellServices* previous = InstallShellServices(&recorder);
  MessageCode = 157;
  InformationBox();
  MessageCode = 344;
  EXPECT_EQ(QuestionBox(), 1);
  // Same code, new answer: the question's result comes from the service on each call.
  recorder.answer = 0;
  EXPECT_EQ(QuestionBox(), 0);
  MessageCode = 552;
  OpenInEditor();
  DialogCode = 551;
  RunDialog();
  // RunDialog reads DialogCode and leaves MessageCode unchanged.
  EXPECT_EQ(MessageCode, 552);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"info 157", "question 344", "question 344", "open 552",
                                                      "dialog 551"}));
  // Reinstalling returns the replaced service, the recorder, and restores the earlier one.
  EXPECT_EQ(InstallShellServices(previous), &recorder);
}

TEST(ShellServices, WithoutAServiceTheCallsDoNothingAndAQuestionAnswersNo) {
  // Installing null removes any service; the previous one is kept for restoring.
  ShellServices* previous = InstallShellServices(nullptr);
  MessageCode = 233;
  EXPECT_EQ(QuestionBox(), 0);
  EXPECT_EQ(InformationBox(), 0);
  OpenInEditor();
  RunDialog();
  InstallShellServices(previous);
}

}  // namespace
