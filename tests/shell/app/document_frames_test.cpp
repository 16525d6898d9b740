/*
 * Checks how document frames in the MDI shell are titled, counted and closed. Each test builds a
 * RunningApp and drives it through menu choices, direct OpenDocument calls or frame commands. Any
 * modal box is answered through WhenModalAppears, settle lets queued events run, and the test then
 * compares the frame titles and the boxes it recorded. The table-driven tests build a fresh
 * RunningApp for each case, so documents, help viewer state and files from one case do not carry
 * into the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/windows/help_viewer.h"
#include "file_dialog_choice.h"
#include "platform/windows/mdi_frame.h"
#include "resources/command_ids.h"
#include "running_app.h"

namespace fs = std::filesystem;

namespace {

// Answers a message box with the button and records its caption and text.
std::function<void(QWidget*)> Answer(QMessageBox::StandardButton button, std::vector<BoxSeen>& seen) {
  // The lambda holds seen by reference, so the vector must outlive every box it answers; each
  // answered box appends one BoxSeen.
  return [button, &seen](QWidget* modal) { seen.push_back(ReadAndAnswer(modal, button)); };
}

TEST(DocumentFrames, TheFrameShowsTheDocumentsOwnTitle) {
  struct Case {
    const char* what;
    std::function<void(RunningApp&)> open;
    // When true, the loop wraps the open in WhenModalAppears and expects exactly one I/O error
    // box, answered Ok.
    bool failsToLoad;
    // A failed load still leaves one frame open, titled "Untitled", as the failing cases expect.
    std::string title;
  };
  const Case cases[] = {
      {"File/New", [](RunningApp& r) { r.choose("File", "New"); }, false, "Untitled"},
      {"a file that loads",
       [](RunningApp& r) {
         RunningApp::writeFile("a.txt", "a\n");
         const std::string name = "a.txt";
         r.app().MDIClient->OpenDocument(&name);
       },
       false, "a.txt"},
      {"a missing file",
       [](RunningApp& r) {
         const std::string name = "missing.txt";
         r.app().MDIClient->OpenDocument(&name);
       },
       true, "Untitled"},
      {"a folder",
       [](RunningApp& r) {
         // The directory exists, so this case differs from the missing file, yet it is still
         // expected to fail to load.
         fs::create_directory("folder");
         const std::string name = "folder";
         r.app().MDIClient->OpenDocument(&name);
       },
       true, "Untitled"},
      {"Help/Note without the manual", [](RunningApp& r) { r.choose("Help", "Note"); }, true, "Untitled"},
  };
  // No manual.txt is written in these cases, which is why Help/Note is expected to fail and show
  // the error box.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunningApp running;
    std::vector<BoxSeen> seen;
    if (c.failsToLoad) {
      WhenModalAppears(Answer(QMessageBox::Ok, seen), [&] { c.open(running); });
    } else {
      c.open(running);
    }
    // Runs pending events, so frames created during or after the box carry their final titles
    // before they are read.
    running.settle();
    EXPECT_EQ(running.documentTitles(), std::vector<std::string>{c.title});
    // The count check also catches an unexpected box in a case that should load cleanly.
    EXPECT_EQ(seen.size(), c.failsToLoad ? 1u : 0u);
    for (const BoxSeen& box : seen) EXPECT_EQ(box.text, "File I/O Error. File not loaded.");
  }
}

TEST(DocumentFrames, NewDocumentsAreCountedButShowUntitled) {
  RunningApp running;
  for (int i = 0; i < 3; ++i) running.choose("File", "New");
  // DocumentCount reaches 3 after three File/New commands, while the frame titles carry no number.
  EXPECT_EQ(running.app().MDIClient->DocumentCount, 3);
  EXPECT_EQ(running.documentTitles(), (std::vector<std::string>{"Untitled", "Untitled", "Untitled"}));
  const std::vector<std::string> window = running.popupItems("Window");
  // The Window popup prefixes each frame with its position, so the last item names the third
  // frame.
  EXPECT_EQ(window.back(), "3 Untitled");
}

TEST(DocumentFrames, SaveAsRetitlesTheFrame) {
  RunningApp running;
  running.choose("File", "New");
  // Types into whichever widget has focus after File/New, which changes the new document before it
  // is saved.
  QTest::keyClicks(QApplication::focusWidget(), "text");
  // An absolute path is used because the frame title is expected to equal the full chosen path,
  // not just the file name.
  const std::string chosen = fs::absolute("saved.txt").string();
  WhenModalAppears(
      [&chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        TypeIntoFileDialogAndAccept(dialog, QString::fromStdString(chosen));
      },
      [&] { running.frame().sendCommand(cmd::kFileSaveAs); });
  running.settle();
  EXPECT_EQ(running.documentTitles(), std::vector<std::string>{chosen});
  EXPECT_TRUE(fs::exists(chosen));
}

TEST(DocumentFrames, CancelInTheCloseQuestionStopsTheWholeClose) {
  struct Case {
    const char* how;
    std::function<void(RunningApp&)> close;
  };
  const Case cases[] = {
      {"File/Exit", [](RunningApp& r) { r.choose("File", "Exit"); }},
      {"the close button", [](RunningApp& r) { r.window()->close(); }},
      {"Window/Close All", [](RunningApp& r) { r.choose("Window", "Close All"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    RunningApp running;
    for (const char* text : {"one", "two", "three"}) {
      running.choose("File", "New");
      QTest::keyClicks(QApplication::focusWidget(), text);
    }
    // The fourth document is never typed into, so no close question is expected for it.
    running.choose("File", "New");  // unchanged
    // The help viewer is opened so the test can also check that a stopped close leaves it open.
    running.choose("Help", "Using help");
    ASSERT_TRUE(platform::helpViewerOpen());
    // Captured before the close, in creation order, so each question can be matched to the
    // document that was active when it appeared.
    const std::vector<platform::MdiChild*> children = running.frame().client().children();
    // Each question first brings its document to the front, so the user sees which "Untitled" it means.
    std::vector<BoxSeen> seen;
    std::vector<platform::MdiChild*> inFront;
    // Wraps Answer so that the active child is recorded first and the box is then answered; next
    // is captured by value, while inFront and running are held by reference.
    const auto answer = [&](QMessageBox::StandardButton button) {
      return [&inFront, &running, next = Answer(button, seen)](QWidget* box) {
        inFront.push_back(running.frame().client().activeChild());
        next(box);
      };
    };
    // The first changed document is answered No and the second Cancel. The Cancel stops the whole
    // close, so the third is never asked and even the document answered No stays open.
    WhenModalsAppear({answer(QMessageBox::No), answer(QMessageBox::Cancel)}, [&] { c.close(running); });
    running.settle();
    ASSERT_EQ(seen.size(), 2u) << "the third is not asked";
    EXPECT_EQ(seen[1].text, "This file has changed. Do you want to save the changes?");
    EXPECT_EQ(seen[1].caption, "Untitled");
    // The questions come for children[0] and then children[1], so the close walks the documents in
    // creation order.
    EXPECT_EQ(inFront, (std::vector<platform::MdiChild*>{children[0], children[1]}));
    EXPECT_EQ(running.documentTitles().size(), 4u) << "every document is still open";
    EXPECT_TRUE(running.frame().isVisible());
    EXPECT_TRUE(platform::helpViewerOpen()) << "the help viewer stays open too";
  }
}

}  // namespace
