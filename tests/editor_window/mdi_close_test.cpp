#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "editor/window/command_ids.h"
#include "editor_fixture.h"
#include "platform/window_widget.h"

namespace {

// Document windows hosted in MDI child frames, as the program's main window holds them.
class MdiCloseTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    area_ = std::make_unique<QMdiArea>();
    area_->show();
  }
  void TearDown() override {
    area_.reset();
    EditorWindowTest::TearDown();
  }

  editor::tamrixWindow& AddDocument(const std::string& text) {
    auto* document = new editor::tamrixWindow(nullptr, "");  // owned by its child frame from here on
    QMdiSubWindow* frame = area_->addSubWindow(platform::widgetOf(*document));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    document->GetDocument().InsertText(text, true);
    return *document;
  }
  int OpenFrames() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return static_cast<int>(area_->subWindowList().size());
  }
  std::unique_ptr<QMdiArea> area_;
};

TEST_F(MdiCloseTest, FileCloseAsksOnceAndClosesTheChildFrame) {
  editor::tamrixWindow& document = AddDocument("changed");
  AnswerBoxes({QMessageBox::No, QMessageBox::No});
  document.runCommand(editor::command::FileClose);
  EXPECT_EQ(OpenFrames(), 0);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(MdiCloseTest, ClosingAllAsksEveryChangedDocumentAndKeepsTheOnesKeptOpen) {
  AddDocument("first");
  AddDocument("");  // unchanged: closes without a question
  AddDocument("third");
  AnswerBoxes({QMessageBox::Cancel, QMessageBox::No});
  area_->closeAllSubWindows();
  EXPECT_EQ(Boxes().size(), 2u);
  ASSERT_EQ(OpenFrames(), 1);
  auto* kept = platform::windowOf(area_->subWindowList().front()->widget());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(static_cast<editor::tamrixWindow*>(kept)->GetDocument().Lines()[0], "first");
}

}  // namespace
