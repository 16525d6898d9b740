/*
 * Tests closing document windows hosted in child frames of an MdiFrame. It covers both a single
 * FileClose and closeAll over several documents. AddDocument creates each document with text, and
 * AnswerBoxes queues replies to the save question. OpenFrames counts the child frames left once
 * deferred deletions have run.
 */
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "editor/window/command_ids.h"
#include "editor_fixture.h"
#include "platform/windows/mdi_frame.h"

namespace {

// Document windows hosted in the child frames of the program's main window.
class MdiCloseTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    frame_ = std::make_unique<platform::MdiFrame>("Frame");
    frame_->show();
  }
  void TearDown() override {
    // Destroys the frame, and the documents it owns, before the base fixture tears down.
    frame_.reset();
    EditorWindowTest::TearDown();
  }

  editor::tamrixWindow& AddDocument(const std::string& text) {
    // The document is never deleted by the test: the child frame owns it.
    auto* document = new editor::tamrixWindow(nullptr, "");  // owned by its child frame from here on
    frame_->client().addChild("", document, false);
    document->GetDocument().InsertText(text, true);
    return *document;
  }
  int OpenFrames() {
    QApplication::processEvents();
    // Closed frames go away through deferred deletion, so those events are sent before the
    // children are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return static_cast<int>(frame_->client().children().size());
  }
  std::unique_ptr<platform::MdiFrame> frame_;
};

TEST_F(MdiCloseTest, FileCloseAsksOnceAndClosesTheChildFrame) {
  editor::tamrixWindow& document = AddDocument("changed");
  AnswerBoxes({QMessageBox::No, QMessageBox::No});
  document.runCommand(editor::command::FileClose);
  EXPECT_EQ(OpenFrames(), 0);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(MdiCloseTest, ClosingAllStopsAtTheFirstCancelWithEveryDocumentStillOpen) {
  AddDocument("first");
  AddDocument("");  // unchanged: asks nothing
  AddDocument("third");
  AddDocument("fourth");
  // The first document gets No, the unchanged second asks nothing, and the third cancels, so the
  // fourth is never reached.
  AnswerBoxes({QMessageBox::No, QMessageBox::Cancel});
  EXPECT_FALSE(frame_->client().closeAll());
  EXPECT_EQ(Boxes().size(), 2u) << "the fourth is not asked";
  ASSERT_EQ(OpenFrames(), 4) << "not even the unchanged one or the one answered No closes";

  // Three answers, one for each changed document.
  AnswerBoxes({QMessageBox::No, QMessageBox::No, QMessageBox::No});
  EXPECT_TRUE(frame_->client().closeAll());
  EXPECT_EQ(Boxes().size(), 5u) << "each changed document asked once more, and only once";
  EXPECT_EQ(OpenFrames(), 0);
}

}  // namespace
