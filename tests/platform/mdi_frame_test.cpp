/*
 * Tests MdiFrame with Document windows whose close query the test controls. Each case makes its
 * own Application before the frame, since members are built in declaration order and SetUp runs
 * afterwards; TearDown destroys the frame before the application goes with the fixture. Commands
 * go to the active document's handlers, otherwise to the client's, and closing the frame asks each
 * document.
 */
#include "platform/mdi_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/window.h"
#include "platform/application.h"

namespace {

// At namespace scope because QApplication needs argc and argv to stay valid for its whole life.
int argc = 1;
char programName[] = "platform_tests";
char* argv[] = {programName, nullptr};

// A document whose close query answers as told.
class Document : public platform::Window {
 public:
  bool allowClose = true;
  bool canClose() override { return allowClose; }
};

class MdiFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owned = std::make_unique<platform::MdiFrame>("Frame");
    owned->show();
  }
  // Resetting here destroys the frame while the application member still exists.
  void TearDown() override { owned.reset(); }

  // Its own application, torn down with the case, so nothing of the toolkit outlives it.
  platform::Application application{argc, argv, "platform_tests"};
  std::unique_ptr<platform::MdiFrame> owned;
  platform::MdiFrame& frame() { return *owned; }
};

TEST_F(MdiFrameTest, CommandsStartAtTheActiveDocumentAndOtherwiseAtTheClient) {
  int ranAt = 0;
  frame().client().addCommand(5, [&ranAt] { ranAt = 1; });
  EXPECT_EQ(frame().commandStart(), &frame().client());
  auto* document = new Document;
  document->addCommand(5, [&ranAt] { ranAt = 2; });
  // The third argument asks for a maximized child, as the case with true below shows; false keeps
  // it normal.
  frame().client().addChild("one", document, false);
  EXPECT_EQ(frame().commandStart(), document);
  // True means handled: the document's handler runs and the client's does not.
  EXPECT_TRUE(frame().sendCommand(5));
  EXPECT_EQ(ranAt, 2);
  EXPECT_FALSE(frame().sendCommand(6)) << "a command nobody handles is disabled";
}

TEST_F(MdiFrameTest, AFilteredCommandDoesNotRun) {
  int runs = 0;
  frame().client().addCommand(5, [&runs] { ++runs; });
  // The filter takes command 5, so sendCommand still reports it handled while no handler runs.
  frame().setCommandFilter([](platform::CommandId id) { return id == 5; });
  EXPECT_TRUE(frame().sendCommand(5));
  EXPECT_EQ(runs, 0);
}

TEST_F(MdiFrameTest, ADocumentDestroyedOnItsOwnClosesItsChildFrame) {
  auto* document = new Document;
  frame().client().addChild("one", document, false);
  ASSERT_EQ(frame().client().children().size(), 1u);
  EXPECT_EQ(frame().client().children()[0]->client(), document);
  // The child frame may go away only once events are handled, so up to five rounds are processed.
  delete document;
  for (int i = 0; i < 5 && !frame().client().children().empty(); ++i) QApplication::processEvents();
  EXPECT_TRUE(frame().client().children().empty());
}

TEST_F(MdiFrameTest, TheChildFrameIsTitledWithItsDocumentsCaption) {
  auto* document = new Document;
  platform::MdiChild& child = frame().client().addChild("first", document, false);
  EXPECT_EQ(child.title(), "first");
  // The title follows later caption changes, not just the one given to addChild.
  document->setCaption("renamed.txt");
  EXPECT_EQ(child.title(), "renamed.txt");
}

TEST_F(MdiFrameTest, ADocumentThatRefusesToCloseKeepsTheFrameOpen) {
  auto* stubborn = new Document;
  stubborn->allowClose = false;
  frame().client().addChild("stubborn", stubborn, false);
  frame().client().addChild("willing", new Document, true);
  EXPECT_TRUE(frame().client().activeChild()->isMaximized());
  // The willing document closes and the stubborn one stays, so close fails and the frame stays
  // shown.
  EXPECT_FALSE(frame().close());
  EXPECT_TRUE(frame().isVisible());
  ASSERT_EQ(frame().client().children().size(), 1u);
  EXPECT_EQ(frame().client().children()[0]->title(), "stubborn");
  stubborn->allowClose = true;
  EXPECT_TRUE(frame().close());
}

}  // namespace
