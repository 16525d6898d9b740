/*
 * Drives the shell's message boxes and dialogs on screen. Each case sets the global MessageCode or
 * DialogCode and calls InformationBox, QuestionBox or RunDialog inside WhenModalAppears or
 * WhenModalsAppear. The given handlers read and answer each modal as it opens. The checks then
 * look at what the modal showed and at what the answer left in engineSettings, predictionSettings
 * and the app's Records. Every case starts its own RunningApp.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "engine/files/output_file.h"
#include "engine/settings.h"
#include "services/shell_services.h"
#include "prediction/settings.h"
#include "running_app.h"

namespace {

// The standard buttons as plain ints, so they compare with BoxSeen::buttons and can be combined,
// as kYes | kNo is for a question box.
constexpr int kOk = QMessageBox::Ok;
constexpr int kYes = QMessageBox::Yes;
constexpr int kNo = QMessageBox::No;

TEST(ServicesOnScreen, AnInformationBoxIsTaskModalWithoutOwner) {
  RunningApp running;
  BoxSeen seen;
  bool applicationModal = false;
  WhenModalAppears(
      [&](QWidget* modal) {
        // Read inside the handler, while the box is still up and before ReadAndAnswer presses OK.
        applicationModal = modal->windowModality() == Qt::ApplicationModal && modal->parentWidget() == nullptr;
        seen = ReadAndAnswer(modal, kOk);
      },
      [] {
        // InformationBox takes its text from the global MessageCode; 159 is the code whose text is
        // the not-enough-data message checked below.
        MessageCode = 159;
        InformationBox();
      });
  EXPECT_TRUE(applicationModal);
  EXPECT_EQ(seen.caption, "Information");
  EXPECT_EQ(seen.text, "Input File: not enough data! \nFor example, a 10-day prediction requires at least 10 day's data. ");
  EXPECT_EQ(seen.buttons, kOk);
  EXPECT_EQ(seen.icon, QMessageBox::Information);
}

TEST(ServicesOnScreen, AQuestionAnswersOneForYesAndZeroForNo) {
  RunningApp running;
  MessageCode = 344;
  // The same question is asked twice: Yes must give 1 and No must give 0, while the box itself
  // looks the same either way.
  for (const auto& [button, expected] : {std::pair{kYes, 1}, std::pair{kNo, 0}}) {
    BoxSeen seen;
    int answer = -1;
    WhenModalAppears([&seen, button](QWidget* modal) { seen = ReadAndAnswer(modal, button); },
                     [&answer] { answer = QuestionBox(); });
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(seen.caption, " Recognition");
    EXPECT_EQ(seen.text, " The Neural Network is not trained ");
    EXPECT_EQ(seen.buttons, kYes | kNo);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
  }
}

// Types the texts into the dialog's edits by control id, then presses the button.
void FillAndPress(QWidget* modal, const std::vector<std::pair<int, std::string>>& edits, int buttonId) {
  for (const auto& [id, text] : edits) {
    // Controls are found by the object name "control-<id>", so id 122 looks for "control-122"; a
    // missing edit fails the case and reports its id.
    auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("control-%1").arg(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromStdString(text));
  }
  modal->findChild<QPushButton*>(QStringLiteral("control-%1").arg(buttonId))->click();
}

TEST(ServicesOnScreen, BreakerDialogOkMovesTheTextsIntoTheSettingsAndShowsThem) {
  RunningApp running;
  std::string caption;
  BoxSeen question;
  // The handlers answer the modals in the order they open: first the Breaker Data dialog, then the
  // Line breaker box that follows OK, which is answered No.
  WhenModalsAppear(
      {[&caption](QWidget* modal) {
         caption = modal->windowTitle().toStdString();
         // Fills edits 122, 124, 126 and 128 and presses button 1, which the checks below show
         // acts as OK.
         FillAndPress(modal, {{122, "10"}, {124, "20"}, {126, "30"}, {128, "40"}}, 1);
       },
       [&question](QWidget* box) { question = ReadAndAnswer(box, kNo); }},
      [] {
        DialogCode = 361;
        RunDialog();
      });
  EXPECT_EQ(caption, "Breaker Data");
  // The engine settings hold the typed texts as numbers, while the records checked at the end keep
  // them as strings ("30").
  EXPECT_EQ(engineSettings.line2Start, 10);
  EXPECT_EQ(engineSettings.line5Start, 40);
  EXPECT_EQ(engineSettings.lineWidth, 10);
  EXPECT_EQ(question.caption, "Line breaker");
  EXPECT_EQ(running.app().Records().BreakerParams.Line4Start, "30");
}

TEST(ServicesOnScreen, PredictDialogShowsTheRecordAndCancelLeavesEverything) {
  RunningApp running;
  std::string shownInput, shownPrecision;
  bool fileChecked = false, batchHidden = false, editLimit = false;
  WhenModalAppears(
      [&](QWidget* modal) {
        auto* input = modal->findChild<QLineEdit*>("control-122");
        shownInput = input->text().toStdString();
        // The input edit must cap its text at 249 characters.
        editLimit = input->maxLength() == 249;
        shownPrecision = modal->findChild<QLineEdit*>("control-126")->text().toStdString();
        fileChecked = modal->findChild<QRadioButton*>("control-101")->isChecked();
        auto* batch = modal->findChild<QRadioButton*>("control-103");
        // Batch input must be both hidden and disabled, so it can neither be seen nor chosen.
        batchHidden = batch->isHidden() && !batch->isEnabled();
        // Types new texts and presses button 2; the checks below show that it cancels, because
        // nothing typed reaches the settings or the records.
        FillAndPress(modal, {{122, "other.txt"}, {126, "77"}}, 2);
      },
      [] {
        DialogCode = 551;
        RunDialog();
      });
  EXPECT_EQ(shownInput, "example2a.txt");
  EXPECT_EQ(shownPrecision, "10");
  EXPECT_TRUE(fileChecked);
  EXPECT_TRUE(batchHidden);
  EXPECT_TRUE(editLimit);
  EXPECT_EQ(predictionSettings.inputFileName, "example2a.txt");
  EXPECT_EQ(predictionSettings.precision, 10);
  EXPECT_EQ(running.app().Records().PredictParams.Precision, "10");
}

TEST(ServicesOnScreen, DirectoryInputListsTheValidInputFilesOfTheCurrentDirectory) {
  RunningApp running;
  // A valid input file has a comment line framed by asterisks, then the numbers. broken.txt lacks
  // the comment section and must not be counted, which leaves two files.
  const std::string series = "* a series *\n1\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
  RunningApp::writeFile("good1.txt", series);
  RunningApp::writeFile("good2.txt", series);
  RunningApp::writeFile("broken.txt", "no comment section\n");
  BoxSeen question;
  WhenModalsAppear(
      {[](QWidget* modal) {
         // Checking radio 102 switches the dialog to directory input; OK (button 1) is then
         // pressed with nothing typed.
         modal->findChild<QRadioButton*>("control-102")->setChecked(true);
         FillAndPress(modal, {}, 1);
       },
       [&question](QWidget* box) { question = ReadAndAnswer(box, kYes); }},
      [] {
        DialogCode = 551;
        RunDialog();
      });
  EXPECT_EQ(question.caption, "Predict Data File/Data Range");
  // The confirmation lists the count and then the file names; only the start of the list is
  // matched.
  EXPECT_NE(question.text.find(" Directory Input  \n2 files (*.txt only) good"), std::string::npos) << question.text;
  EXPECT_EQ(predictionSettings.inputFileCount, 2);
  EXPECT_EQ(running.app().Records().PredictParams.DirectoryInput, 1);
  // With directory input, the input file name becomes the directory path itself.
  EXPECT_EQ(predictionSettings.inputFileName, std::filesystem::current_path().string()) << "the path as chosen";
  EXPECT_EQ(running.app().Records().PredictParams.InputFile, std::filesystem::current_path().string());
}

TEST(ServicesOnScreen, ResetForTheExampleSetsOpensANewOutputFile) {
  RunningApp running;
  BoxSeen seen;
  WhenModalAppears([&seen](QWidget* modal) { seen = ReadAndAnswer(modal, kYes); },
                   [] {
                     // Dialog code 411 opens a fresh output file, example1.dat, and announces it.
                     DialogCode = 411;
                     RunDialog();
                   });
  EXPECT_EQ(seen.text, "New output file is ready!");
  EXPECT_TRUE(std::filesystem::exists("example1.dat"));
  // Closes the file the command opened, so later cases start with no output file open.
  kv_CloseOutputFile();
}

}  // namespace
