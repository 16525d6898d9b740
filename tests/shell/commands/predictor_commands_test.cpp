// The predictor's commands from the running main window: menus, buttons,
// reports in document windows, boxes.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor_test_files.h"
#include "platform/windows/control_bar.h"
#include "platform/windows/mdi_frame.h"
#include "prediction/settings.h"
#include "running_app.h"

namespace {

using Items = std::vector<std::string>;

using editor::test::ReadBytes;

// One variable alternating between 0 and 11: every mode predicts 11 at trend 2.
const std::string alternating = "* alternating *\r\n1\r\n0 11 0 11 0\r\n";

// Builds the exact report text: the candidate appears three times and the weight twice, with fixed
// spacing and CRLF ends. For example, Report("11", "32", "0.605") is the Integer enumerative
// result.
std::string Report(const std::string& candidate, const std::string& weight, const std::string& error) {
  return "Possibility              Confidence*Probability  \r\n" + candidate + "       " + weight +
         "\r\n---------------------------------------------------\r\nWeighted Average\r\n" + candidate +
         "  \r\nHighest Probability\r\n" + candidate + "  " + weight + "\r\nError of each number\r\n" + error +
         "  \r\n";
}

TEST(PredictorCommands, ThePredictionMenusAreEnabledWithTheirSeparators) {
  RunningApp running;
  EXPECT_EQ(running.popupItems("Data"), (Items{"Link", "Input ", "Output", "Test"}));
  EXPECT_EQ(running.popupItems("Real"),
            (Items{"+ Linear", "-- Linear", "0 Linear", "-", "+ Exponential", "-- Exponential", "0 Exponential", "-",
                   "+ Linear Enumerative", "-- Linear Enumerative", "0 Linear Enumerative"}));
  EXPECT_EQ(running.popupItems("Integer"), (Items{"+ Linear", "-- Linear", "0 Linear", "-", "+ Linear Enumerative",
                                                  "-- Linear Enumerative", "0 Linear Enumerative"}));
  EXPECT_EQ(running.popupItems("AvgMax"),
            (Items{"+ Real Linear", "-- Real Linear", "0 Real Linear", "-", "+ Real Exponential",
                   "-- Real Exponential", "0 Real Exponential", "-", "+ Integer Linear", "-- Integer Linear",
                   "0 Integer Linear", "-", "+ Integer Enumerative", "-- Integer Enumerative",
                   "0 Integer Enumerative"}));
  const Items average = {"+ Real Linear",    "-- Real Linear",    "0 Real Linear",   "-",
                         "+ Real Exponential", "-- Real Exponential", "0 Real Exponential", "-",
                         "+ Integer Linear", "-- Integer Linear", "0 Integer Linear"};
  EXPECT_EQ(running.popupItems("3-Average"), average);
  EXPECT_EQ(running.popupItems("10-Average"), average);
  EXPECT_EQ(running.popupItems("Batch"), (Items{"Open", "Save", "Run"}));
  EXPECT_EQ(running.popupItems("Example"),
            (Items{"Dynamic System", "Markov Chain", "-", "CASH 3 (x)", "CASH 3 (y)", "CASH 3 (z)", "CASH 3, Batch",
                   "CASH 3, Dir", "Quentivar DJ 30, Dir", "Quentivar DJ 30, Batch", "-", "Intel 1 (Intel)",
                   "Intel 2 (Avg of Intel)", "Intel 3 (Microsoft)", "Intel 4 (Avg of Intel, SP500, MSFT)",
                   "Intel 5 (Avg of MSFT, SP500)", "-", "a.txt"}));

  platform::ControlBar& bar = running.frame().controlBar();
  running.frame().updateCommandStates();
  // Button states are only computed on update, so updateCommandStates must run before buttons 3 to
  // 11 are checked.
  for (int button = 3; button <= 11; ++button) EXPECT_TRUE(bar.buttonEnabled(button)) << button;
}

// One run per encoder family, through a menu item or a control-bar button.
TEST(PredictorCommands, EachEncoderFamilyPredictsIntoADocumentWindow) {
  RunningApp running;
  RunningApp::writeFile("example2a.txt", alternating);
  // Every run reads example2a.txt with trend 2 and rewrites example2b.txt. Each run opens one more
  // window on it, giving 3 windows after the button and 4 after the average.
  predictionSettings.trend = 2;

  running.choose("Real", "+ Linear");
  EXPECT_EQ(running.documentTitles(), (Items{"example2b.txt"}));
  EXPECT_EQ(ReadBytes("example2b.txt"), Report("11.495", "32", "0.605"));

  running.choose("Integer", "0 Linear Enumerative");
  EXPECT_EQ(ReadBytes("example2b.txt"), Report("11", "32", "0.605"));
  // Code 15 is the run code recorded for Integer, "0 Linear Enumerative".
  EXPECT_EQ(predictionSettings.lastRunCode, 15);

  platform::ControlBar& bar = running.frame().controlBar();
  bar.click(9);  // "+ Exponential"
  running.settle();
  EXPECT_EQ(predictionSettings.lastRunCode, 4);
  EXPECT_EQ(ReadBytes("example2b.txt"), Report("11.495", "16", "0.60495"));
  EXPECT_EQ(running.documentTitles().size(), 3u);

  running.choose("3-Average", "+ Real Linear");
  // The 3-Average run writes three "value  weight" lines instead of the full report.
  EXPECT_EQ(ReadBytes("example2b.txt"), "11.495  32  \r\n0.605  32  \r\n11.495  32  \r\n");
  EXPECT_EQ(running.documentTitles().size(), 4u);
}

// Without an input choice a command only records its run code: every menu
// id against the code it runs.
TEST(PredictorCommands, EveryPredictionCommandRecordsItsRunCode) {
  RunningApp running;
  // With neither file nor directory input chosen, a command records its run code and opens no
  // window.
  running.app().Records().PredictParams.FileInput = 0;
  running.app().Records().PredictParams.DirectoryInput = 0;
  std::vector<std::pair<int, int>> cases;
  const int modeIds[] = {555, 556, 557, 558, 559, 560, 561, 562, 563, 588, 589, 590, 591, 592,
                         593, 594, 595, 596, 597, 598, 599, 600, 601, 602, 603, 604, 605};
  // The 27 mode ids map in order to codes 1 to 27. Their id blocks are not contiguous: 555 to 563,
  // then 588 to 605.
  for (int code = 1; code <= 27; ++code) cases.emplace_back(modeIds[code - 1], code);
  const int averageModes[] = {1, 2, 3, 4, 5, 6, 10, 11, 12};
  for (int i = 0; i < 9; ++i) {
    // The nine average items use the modes skipping 7 to 9: 610 + i gives 300 + mode and 620 + i
    // gives 1000 + mode. For example, 612 gives 303 and 627 gives 1011.
    cases.emplace_back(610 + i, 300 + averageModes[i]);
    cases.emplace_back(620 + i, 1000 + averageModes[i]);
  }
  for (const auto& [id, code] : cases) {
    // Reset per case so a command that records nothing can't pass on the previous case's code.
    predictionSettings.lastRunCode = 0;
    EXPECT_TRUE(running.frame().sendCommand(id)) << id;
    EXPECT_EQ(predictionSettings.lastRunCode, code) << id;
  }
  EXPECT_TRUE(running.documentTitles().empty());
}

// The exponential items run the exponential passes: the table shows grown values.
TEST(PredictorCommands, TheExponentialAverageItemsTabulateGrownValues) {
  RunningApp running;
  RunningApp::writeFile("example2a.txt", alternating);
  predictionSettings.trend = 2;
  running.choose("3-Average", "+ Real Exponential");
  // 304 is 300 plus mode 4; the fourth 3-Average item, "+ Real Exponential", is 610 + 3.
  EXPECT_EQ(predictionSettings.lastRunCode, 304);
  EXPECT_EQ(ReadBytes("example2b.txt"), "11.495  16  \r\n69.6433  32  \r\n8005.46  16  \r\n");
  EXPECT_EQ(running.documentTitles(), (Items{"example2b.txt"}));
}

TEST(PredictorCommands, AFailedPredictionShowsItsMessageAndOpensNothing) {
  RunningApp running;
  BoxSeen seen;
  WhenModalAppears([&seen](QWidget* modal) { seen = ReadAndAnswer(modal, QMessageBox::Ok); },
                   [&running] { running.choose("Real", "0 Linear"); });
  EXPECT_EQ(seen.caption, "Information");
  EXPECT_EQ(seen.text, "Please Test Your Input File \n Click: Initialization/Test Data File ");
  EXPECT_TRUE(running.documentTitles().empty());
}

// The texts of the boxes that act shows (a dialog as "dialog"), each
// answered OK or closed; dialogs are cancelled.
Items BoxesShownBy(const std::function<void()>& act) {
  Items texts;
  const auto answer = [&texts](QWidget* modal) {
    // Message boxes are told apart from dialogs by their type, so each dialog enters the list as
    // the single word "dialog".
    const bool box = qobject_cast<QMessageBox*>(modal) != nullptr;
    const std::string text = ReadAndAnswer(modal, QMessageBox::Ok).text;
    texts.push_back(box ? text : "dialog");
  };
  // Up to four modals are answered, and each is recorded in the order it appears.
  WhenModalsAppear(std::vector<std::function<void(QWidget*)>>(4, answer), act);
  return texts;
}

// Data Files leaves the engine's output file open; a prediction closes it
// before its own recognition, and the engine's commands then find it closed.
TEST(PredictorCommands, APredictionAfterDataFilesClosesTheOutputFileTheEngineCommandsLeftOpen) {
  RunningApp running;
  RunningApp::writeFile("example2a.txt", alternating);
  predictionSettings.trend = 2;
  // Command 330 opens a dialog and then announces the output file, which stays open afterwards.
  EXPECT_EQ(BoxesShownBy([&running] { running.frame().sendCommand(330); }),
            (Items{"dialog", "New output file is ready!"}));
  // The prediction shows no box even with the engine's output file open, and it still writes the
  // normal report.
  EXPECT_TRUE(BoxesShownBy([&running] { running.choose("Real", "+ Linear"); }).empty());
  EXPECT_EQ(running.documentTitles(), (Items{"example2b.txt"}));
  EXPECT_EQ(ReadBytes("example2b.txt"), Report("11.495", "32", "0.605"));
  // Afterwards command 341 finds the output file closed.
  EXPECT_EQ(BoxesShownBy([&running] { running.frame().sendCommand(341); }),
            (Items{" The Output File is not opened "}));
}

TEST(PredictorCommands, DataTestOpensTheEchoAfterAnInvalidCharacter) {
  RunningApp running;
  RunningApp::writeFile("example2a.txt", "* letters *\r\n1\r\n0 11 x 11\r\n");
  BoxSeen seen;
  WhenModalAppears([&seen](QWidget* modal) { seen = ReadAndAnswer(modal, QMessageBox::Ok); },
                   [&running] { running.choose("Data", "Test"); });
  EXPECT_EQ(seen.text, "Input File: Invalid Character (other than integers and real numbers) ");
  EXPECT_EQ(running.documentTitles(), (Items{"error.tmp"}));
  // The echo file stops at the first invalid token, "x".
  EXPECT_TRUE(ReadBytes("error.tmp").ends_with("0 11 x"));

  RunningApp::writeFile("example2a.txt", alternating);
  WhenModalAppears([&seen](QWidget* modal) { seen = ReadAndAnswer(modal, QMessageBox::Ok); },
                   [&running] { running.choose("Data", "Test"); });
  EXPECT_EQ(seen.text, "Input File is OK ");
  // A valid file gives only the OK box and opens no further window.
  EXPECT_EQ(running.documentTitles().size(), 1u);
}

TEST(PredictorCommands, AnExampleLinksItsFileAndKeepsTheInputChoice) {
  RunningApp running;
  RunningApp::writeFile("D_ch3XZ.txt", alternating);
  running.app().Records().PredictParams.FileInput = 0;
  running.app().Records().PredictParams.DirectoryInput = 1;
  // Linking the example sets the input name both in the settings and in the dialog record, while
  // leaving the directory choice at 1.
  running.choose("Example", "CASH 3, Dir");
  EXPECT_EQ(predictionSettings.inputFileName, "D_ch3XZ.txt");
  EXPECT_EQ(running.app().Records().PredictParams.InputFile, "D_ch3XZ.txt");
  EXPECT_EQ(running.app().Records().PredictParams.DirectoryInput, 1);
  EXPECT_EQ(running.documentTitles(), (Items{"D_ch3XZ.txt"}));

  // The next prediction runs over the (empty) directory list, not the linked
  // file, and says that there is no input to predict.
  EXPECT_EQ(BoxesShownBy([&running] { running.choose("Real", "+ Linear"); }),
            (Items{"Please Test Your Input File \n Click: Initialization/Test Data File "}));
  EXPECT_EQ(ReadBytes("example2b.txt"), "");
}

TEST(PredictorCommands, TheCash3BatchExampleRunsOverTheFilesThatExist) {
  RunningApp running;
  std::filesystem::create_directory("cash3");
  RunningApp::writeFile("cash3/D_ch3X.txt", alternating);
  // D_ch3Z.txt is not written, and the run still succeeds over the two files that exist.
  RunningApp::writeFile("cash3/D_ch3Y.txt", alternating);
  running.choose("Example", "CASH 3, Batch");
  EXPECT_EQ(running.documentTitles(), (Items{"batch.txt"}));
  running.choose("Batch", "Run");
  EXPECT_EQ(running.documentTitles(), (Items{"batch.txt", "example2b.txt"}));
  // The batch sets trend 4 in the settings and shows it as the text "4" in the dialog record.
  EXPECT_EQ(predictionSettings.trend, 4);
  EXPECT_EQ(running.app().Records().PredictParams.Trend, "4");
  const std::string results = ReadBytes("example2b.txt");
  // The results name each input with a backslash separator, whatever the platform.
  EXPECT_NE(results.find("Input file: cash3\\D_ch3X.txt\r\n"), std::string::npos);
  EXPECT_NE(results.find("Input file: cash3\\D_ch3Y.txt\r\n"), std::string::npos);
}

TEST(PredictorCommands, BatchSaveWarnsOfANameWithBlanksAndStillWritesTheFile) {
  RunningApp running;
  predictionSettings.resultsFileName = "my results.txt";
  BoxSeen seen;
  WhenModalAppears([&seen](QWidget* modal) { seen = ReadAndAnswer(modal, QMessageBox::Ok); },
                   [&running] { running.choose("Batch", "Save"); });
  EXPECT_EQ(seen.caption, "Information");
  // The warning quotes the name with its blank, yet batch.txt is still written with the name after
  // a tab.
  EXPECT_NE(seen.text.find("\"my results.txt\""), std::string::npos) << seen.text;
  EXPECT_EQ(running.documentTitles(), (Items{"batch.txt"}));
  EXPECT_NE(ReadBytes("batch.txt").find("\tmy results.txt\r\n"), std::string::npos);
}

TEST(PredictorCommands, BatchOpenWithoutABatchFileSaysSo) {
  RunningApp running;
  BoxSeen seen;
  WhenModalAppears([&seen](QWidget* modal) { seen = ReadAndAnswer(modal, QMessageBox::Ok); },
                   [&running] { running.choose("Batch", "Open"); });
  EXPECT_EQ(seen.text, "Cannot find batch file: batch.txt! ");
  EXPECT_TRUE(running.documentTitles().empty());
}

}  // namespace
