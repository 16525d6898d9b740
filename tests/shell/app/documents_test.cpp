/*
 * Checks the ways a document can be opened: dropped files, File/Open, OpenInEditor and Help/Note,
 * and whether each sets the prediction input name in predictionSettings and the app's FileData.
 * Drop builds the drag events by hand, and dialogs are answered through WhenModalAppears and
 * TypeIntoFileDialogAndAccept. Every file is written relative to the current folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMainWindow>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "services/shell_services.h"
#include "file_dialog_choice.h"
#include "platform/windows/mdi_frame.h"
#include "prediction/settings.h"
#include "running_app.h"

namespace fs = std::filesystem;

namespace {

void Drop(QMainWindow* window, const std::vector<std::string>& names) {
  QMimeData data;
  QList<QUrl> urls;
  // Each name becomes an absolute file URL, and the list keeps the order of names, which the
  // ordering test relies on.
  for (const std::string& name : names) urls << QUrl::fromLocalFile(QString::fromStdString(fs::absolute(name).string()));
  data.setUrls(urls);
  // As the desktop delivers a drop: the drag enters the frame, then ends on it.
  const QPoint centre(window->width() / 2, window->height() / 2);
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
}

TEST(Documents, DroppedFilesOpenInTheOrderOfTheDrop) {
  RunningApp running;
  for (const char* name : {"c.txt", "a.txt", "b.txt"}) RunningApp::writeFile(name, name);
  Drop(running.window(), {"c.txt", "a.txt", "b.txt"});
  running.settle();
  const std::vector<std::string> titles = running.documentTitles();
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_TRUE(titles[0].ends_with("c.txt"));
  EXPECT_TRUE(titles[1].ends_with("a.txt"));
  EXPECT_TRUE(titles[2].ends_with("b.txt"));
  // A drop opens documents but leaves the input name at the value it held before.
  EXPECT_EQ(predictionSettings.inputFileName, "example2a.txt") << "a drop links nothing";
}

TEST(Documents, ADroppedFolderIsAFileThatCannotBeLoaded) {
  RunningApp running;
  fs::create_directory("folder");
  BoxSeen seen;
  WhenModalAppears([&seen](QWidget* modal) { seen = ReadAndAnswer(modal, 0x400 /* Ok */); },
                   [&] { Drop(running.window(), {"folder"}); });
  running.settle();
  EXPECT_EQ(seen.text, "File I/O Error. File not loaded.");
  // The caption ends with the folder name, so the error box names the path that failed.
  EXPECT_TRUE(seen.caption.ends_with("folder"));
  // One frame is still opened for the folder even though loading it fails.
  EXPECT_EQ(running.documentTitles().size(), 1u) << "the window opens regardless";
}

TEST(Documents, FileOpenLinksTheChosenFileAsThePredictionInput) {
  RunningApp running;
  RunningApp::writeFile("a.txt", "* a *\n1\n1\n");
  const std::string chosen = fs::absolute("a.txt").string();
  WhenModalAppears(
      [&chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        TypeIntoFileDialogAndAccept(dialog, QString::fromStdString(chosen));
      },
      [&] { running.choose("File", "Open..."); });
  // A file chosen in File/Open also becomes the prediction input, so inputFileName and
  // FileData.FileName both equal the same absolute path.
  EXPECT_EQ(predictionSettings.inputFileName, chosen);
  EXPECT_EQ(running.app().FileData.FileName, chosen);
  EXPECT_EQ(running.app().FileData.Flags, 0x1006u);
  EXPECT_EQ(running.app().FileData.Filter, "All Files (*.*)|*.*|");
  EXPECT_EQ(running.documentTitles(), std::vector<std::string>{chosen});

  // OpenDocument without a name opens the name chosen last.
  running.app().MDIClient->OpenDocument();
  // The second open with the same name adds a second frame instead of reusing the first.
  EXPECT_EQ(running.documentTitles(), (std::vector<std::string>{chosen, chosen}));
}

TEST(Documents, FileOpenCancelledKeepsTheInputFile) {
  RunningApp running;
  // reject works for any QDialog, so the test does not need to know the dialog's concrete type;
  // cancelling opens nothing and leaves the input name unchanged.
  WhenModalAppears([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); },
                   [&] { running.choose("File", "Open..."); });
  EXPECT_EQ(predictionSettings.inputFileName, "example2a.txt");
  EXPECT_TRUE(running.documentTitles().empty());
}

TEST(Documents, OpenInEditorOpensTheLinkedInputFileInANewDocument) {
  RunningApp running;
  // A 200-character name checks that the full name reaches both the title and FileData without
  // being shortened.
  const std::string longName(200, 'n');
  RunningApp::writeFile(longName, "* x *\n");
  predictionSettings.inputFileName = longName;
  MessageCode = 552;
  OpenInEditor();
  running.settle();
  EXPECT_EQ(running.documentTitles(), std::vector<std::string>{longName});
  EXPECT_EQ(running.app().FileData.FileName, longName);
}

TEST(Documents, HelpNoteOpensTheManual) {
  RunningApp running;
  RunningApp::writeFile("manual.txt", "notes\n");
  running.choose("Help", "Note");
  // With manual.txt present, Help/Note opens it as an ordinary document titled by its file name.
  EXPECT_EQ(running.documentTitles(), std::vector<std::string>{"manual.txt"});
}

}  // namespace
