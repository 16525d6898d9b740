/*
 * Tests the editor window's file commands: opening, saving, Save As, closing, reverting, and files
 * that load only in part. Each test drives the window through the fixture with Open, Type and
 * runCommand. It answers message boxes ahead of time with AnswerBoxes and file dialogs with
 * ChooseInFileDialog. It then checks the text, caption, Modified flag, recorded boxes and the
 * bytes on disk. Answers are queued before the command that raises the box or dialog, because the
 * test itself is blocked in that call while the box is shown.
 */
#include <sys/stat.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "editor/window/command_ids.h"
#include "editor_fixture.h"
#include "file_dialog_choice.h"
#include "test_application.h"

namespace {

namespace command = editor::command;

class FilesTest : public EditorWindowTest {
 protected:
  // Chooses the path in the next file dialog, or cancels it with an empty path.
  static void ChooseInFileDialog(const std::string& path) {
    // The lambda runs once a modal widget is active, so this must be called before the command
    // that opens the dialog.
    whenModalOpens([path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // An empty path rejects the dialog, which the window sees as a cancelled Save As.
      if (path.empty()) return dialog->reject();
      TypeIntoFileDialogAndAccept(dialog, QString::fromStdString(path));
    });
  }
};

TEST_F(FilesTest, LoadsAndSavesTheSameBytes) {
  const std::string path = WriteFile("a.txt", "a\r\nb\r\n");
  Open(path);
  // The CRLF pairs become line breaks, and the final one adds no empty last line to Text().
  EXPECT_EQ(Text(), "a\nb");
  EXPECT_EQ(Window().caption(), path);
  // Here the field equals the file's size: a, CR, LF, b, CR, LF is 6 bytes.
  EXPECT_EQ(status_.fields[2], "6");
  EXPECT_FALSE(Window().commandEnabled(command::FileSave));
  Type("x");
  ASSERT_TRUE(Window().commandEnabled(command::FileSave));
  Window().runCommand(command::FileSave);
  // The caret starts at 0:0, so "x" lands before "a", and saving writes CRLF line ends back,
  // including the trailing one.
  EXPECT_EQ(ReadFile(path), "xa\r\nb\r\n");
  EXPECT_FALSE(Doc().Modified());
  // Saving also leaves nothing to undo.
  EXPECT_FALSE(Window().commandEnabled(command::EditUndo));
}

TEST_F(FilesTest, MissingFileGivesAnUntitledDocumentAfterTheMessage) {
  // A FIFO is no document either: it must not be waited on.
  const std::string fifo = PathOf("fifo");
  // A FIFO with no writer would block an open for reading, so the test would hang if loading
  // waited on it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {PathOf("missing.txt"), fifo}) {
    // Boxes() accumulates over the loop, so each pass counts from the number already seen.
    const std::size_t seen = Boxes().size();
    AnswerBoxes({QMessageBox::Ok});
    Open(path);
    ASSERT_EQ(Boxes().size(), seen + 1) << path;
    EXPECT_EQ(Boxes().back().text, "File I/O Error. File not loaded.") << path;
    EXPECT_EQ(Boxes().back().caption.toStdString(), path);
    EXPECT_EQ(Window().caption(), "Untitled") << path;
    EXPECT_EQ(Text(), "") << path;
    EXPECT_TRUE(Doc().FileName().empty()) << path;
  }
}

TEST_F(FilesTest, NewFileStartsTheDocumentAnew) {
  Open();
  Type("typed");
  const std::string path = WriteFile("next.txt", "next\r\n");
  // NewFile loads the named file as a fresh document: no modified flag, no undo, caret at "1:1";
  // an empty name gives an empty untitled one.
  Window().NewFile(path);
  EXPECT_EQ(Text(), "next");
  EXPECT_EQ(Window().caption(), path);
  EXPECT_FALSE(Doc().Modified());
  EXPECT_FALSE(Doc().CanUndo());
  EXPECT_EQ(status_.fields[1], "1:1");
  Window().NewFile("");
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Window().caption(), "Untitled");
}

TEST_F(FilesTest, SaveAsTakesANewFileName) {
  Open();
  Type("new");
  const std::string path = PathOf("created.txt");
  ChooseInFileDialog(path);
  // Save needs a file name, so an untitled document only saves through Save As.
  EXPECT_FALSE(Window().commandEnabled(command::FileSave));  // untitled
  ASSERT_TRUE(Window().runCommand(command::FileSaveAs));
  // The single line is written with a trailing CRLF.
  EXPECT_EQ(ReadFile(path), "new\r\n");
  EXPECT_EQ(Doc().FileName(), path);
  EXPECT_EQ(Window().caption(), path);
  EXPECT_FALSE(Doc().Modified());
}

TEST_F(FilesTest, SaveAsConfirmsBeforeReplacingAFile) {
  const std::string path = WriteFile("existing.txt", "old\r\n");
  Open();
  Type("new");
  AnswerBoxes({QMessageBox::No});
  ChooseInFileDialog(path);
  // Refused: the dialog stays open until cancelled, and the file is kept.
  auto* cancel = new QTimer(QApplication::instance());
  QObject::connect(cancel, &QTimer::timeout, [this, cancel] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // Waiting for the first box keeps the timer from rejecting the dialog before the path was
    // typed and refused.
    if (Boxes().size() != 1 || dialog == nullptr) return;
    cancel->stop();
    dialog->reject();
  });
  cancel->start(10);
  Window().runCommand(command::FileSaveAs);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(ReadFile(path), "old\r\n");
  AnswerBoxes({QMessageBox::Yes});
  ChooseInFileDialog(path);
  Window().runCommand(command::FileSaveAs);
  // Save As asks again, and this time Yes lets the file be replaced.
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(ReadFile(path), "new\r\n");
}

TEST_F(FilesTest, CloseQueryKeepsTheWindowUnlessNoOrASuccessfulSave) {
  Open();
  Type("text");
  AnswerBoxes({QMessageBox::Cancel});
  EXPECT_FALSE(Window().canClose());
  AnswerBoxes({QMessageBox::No});
  EXPECT_TRUE(Window().canClose());
  // Yes with the Save As dialog cancelled: nothing was saved, so the window stays with its text.
  AnswerBoxes({QMessageBox::Yes});
  ChooseInFileDialog("");
  EXPECT_FALSE(Window().canClose());
  EXPECT_EQ(Text(), "text");
  EXPECT_TRUE(Doc().Modified());
  // One save question per canClose call, each captioned with the document's name.
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[0].caption, "Untitled");
  EXPECT_EQ(Boxes()[0].text, "This file has changed. Do you want to save the changes?");
}

TEST_F(FilesTest, FailedSaveReportsAndKeepsTheDocumentModified) {
  const std::string path = WriteFile("sub.txt", "old\r\n");
  Open(path);
  Type("changed ");
  // Make the file unwritable for anyone: its place becomes a folder.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  // Yes answers the save question; Ok answers the error box that follows.
  AnswerBoxes({QMessageBox::Yes, QMessageBox::Ok});
  EXPECT_FALSE(Window().canClose());
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, "File I/O Error. File not saved.");
  EXPECT_TRUE(Doc().Modified());
  EXPECT_TRUE(Doc().CanUndo());
  EXPECT_EQ(Text(), "changed old");
}

TEST_F(FilesTest, FileCloseThenNoAsksOnce) {
  Open();
  Type("text");
  // Two answers are queued, but only one is taken: the close that follows FileClose does not ask
  // again.
  AnswerBoxes({QMessageBox::No, QMessageBox::No});
  Window().runCommand(command::FileClose);
  // Lets the close, which may be posted, take effect before visibility is checked.
  QApplication::processEvents();
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_FALSE(Widget()->isVisible());
}

TEST_F(FilesTest, PartFileSaveAsksFirst) {
  // The \x1a byte makes the file partial: only what comes before it is loaded, and the Yes below
  // saves only that.
  const std::string path = WriteFile("part.txt", "kept\r\n\x1a" "after\r\n");
  Open(path);
  EXPECT_TRUE(Doc().PartialFile());
  Type("x");
  AnswerBoxes({QMessageBox::No});
  Window().runCommand(command::FileSave);
  ASSERT_EQ(Boxes().size(), 1u);
  // No to the warning leaves the file exactly as it was.
  EXPECT_EQ(Boxes()[0].caption, "WARNING!");
  EXPECT_EQ(ReadFile(path), "kept\r\n\x1a" "after\r\n");
  AnswerBoxes({QMessageBox::Yes});
  Window().runCommand(command::FileSave);
  EXPECT_EQ(ReadFile(path), "xkept\r\n");
}

TEST_F(FilesTest, RevertRestoresTheFileAndIsOnlyForNamedModifiedDocuments) {
  Open();
  EXPECT_FALSE(Window().commandEnabled(command::FileRevert));
  const std::string path = WriteFile("r.txt", "disk\r\ncopy\r\n");
  Open(path);
  EXPECT_FALSE(Window().commandEnabled(command::FileRevert));
  Press(Qt::Key_Down);
  Type("typed");
  ASSERT_TRUE(Window().commandEnabled(command::FileRevert));
  Window().runCommand(command::FileRevert);
  EXPECT_EQ(Text(), "disk\ncopy");
  EXPECT_EQ(status_.fields[1], "1:1");
  EXPECT_FALSE(Doc().Modified());
  EXPECT_FALSE(Window().commandEnabled(command::EditUndo));
}

TEST_F(FilesTest, RevertOfAVanishedFileKeepsTextAndName) {
  const std::string path = WriteFile("gone.txt", "disk\r\n");
  Open(path);
  Type("mine ");
  std::filesystem::remove(path);
  AnswerBoxes({QMessageBox::Ok});
  Window().runCommand(command::FileRevert);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "File I/O Error. File not loaded.");
  EXPECT_EQ(Boxes()[0].caption.toStdString(), path);
  // Typing went in before "disk" at 0:0, and the failed reload leaves that text in place.
  EXPECT_EQ(Text(), "mine disk");
  EXPECT_EQ(Doc().FileName(), path);
  EXPECT_TRUE(Doc().Modified());
}

}  // namespace
