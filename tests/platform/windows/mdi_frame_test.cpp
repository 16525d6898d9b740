/*
 * Tests the multiple-document frame through its public calls. Commands start at the active
 * document, or at the client when none is open; a filter can stop them, a handler gets their
 * failures and an epilogue follows each one that ran. Documents live in child frames that take
 * their captions and go away with them, and closing asks each document in turn until one refuses.
 * Each case gets a new, shown frame from the fixture.
 */
#include "platform/windows/mdi_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/windows/window.h"

namespace {

// A document whose close query answers as told and counts the questions.
class Document : public platform::Window {
 public:
  // What canClose answers; a case sets it false to make a document refuse, then true to let it
  // close.
  bool allowClose = true;
  // Counts every canClose call, so a case can tell which documents were asked and how often.
  int asked = 0;
  bool canClose() override {
    ++asked;
    return allowClose;
  }
};

class MdiFrameTest : public ::testing::Test {
 protected:
  // A shown frame, so closing it can be seen in isVisible.
  void SetUp() override {
    owned = std::make_unique<platform::MdiFrame>("Frame");
    owned->show();
  }
  // Destroys the frame before the next case's SetUp makes a new one.
  void TearDown() override { owned.reset(); }

  std::unique_ptr<platform::MdiFrame> owned;
  platform::MdiFrame& frame() { return *owned; }
};

TEST_F(MdiFrameTest, CommandsStartAtTheActiveDocumentAndOtherwiseAtTheClient) {
  int ranAt = 0;
  // Command 5 has a handler at both levels, so ranAt tells where the frame sent it: 1 for the
  // client, 2 for the document.
  frame().client().addCommand(5, [&ranAt] { ranAt = 1; });
  EXPECT_EQ(frame().commandStart(), &frame().client());
  auto* document = new Document;
  document->addCommand(5, [&ranAt] { ranAt = 2; });
  // Once a document is added, routing starts at it instead of at the client.
  frame().client().addChild("one", document, false);
  EXPECT_EQ(frame().commandStart(), document);
  EXPECT_TRUE(frame().sendCommand(5));
  EXPECT_EQ(ranAt, 2);
  EXPECT_FALSE(frame().sendCommand(6)) << "a command nobody handles is disabled";
}

TEST_F(MdiFrameTest, AFilteredCommandDoesNotRun) {
  int runs = 0;
  frame().client().addCommand(5, [&runs] { ++runs; });
  // The filter stops command 5, yet sendCommand still returns true while its handler never runs.
  frame().setCommandFilter([](platform::CommandId id) { return id == 5; });
  EXPECT_TRUE(frame().sendCommand(5));
  EXPECT_EQ(runs, 0);
}

TEST_F(MdiFrameTest, ADocumentDestroyedOnItsOwnClosesItsChildFrame) {
  auto* document = new Document;
  frame().client().addChild("one", document, false);
  ASSERT_EQ(frame().client().children().size(), 1u);
  EXPECT_EQ(frame().client().children()[0]->client(), document);
  // Deletes the document directly, not through its frame; the child frame may go later, so the
  // loop below runs the event loop up to five times.
  delete document;
  for (int i = 0; i < 5 && !frame().client().children().empty(); ++i) QApplication::processEvents();
  EXPECT_TRUE(frame().client().children().empty());
}

TEST_F(MdiFrameTest, TheChildFrameIsTitledWithItsDocumentsCaption) {
  auto* document = new Document;
  platform::MdiChild& child = frame().client().addChild("first", document, false);
  EXPECT_EQ(child.title(), "first");
  document->setCaption("renamed.txt");
  EXPECT_EQ(child.title(), "renamed.txt");
}

TEST_F(MdiFrameTest, ADocumentThatRefusesToCloseKeepsEveryDocumentAndTheFrameOpen) {
  struct Case {
    const char* how;
    std::function<bool(platform::MdiFrame&)> close;
  };
  // Both ways of closing must stop at the first refusal and leave every document and the frame in
  // place.
  const Case cases[] = {
      {"closing the frame", [](platform::MdiFrame& frame) { return frame.close(); }},
      {"closing all documents", [](platform::MdiFrame& frame) { return frame.client().closeAll(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::vector<Document*> documents = {new Document, new Document, new Document};
    // The middle document refuses: the first is asked and agrees, the second refuses, and the
    // third is never asked.
    documents[1]->allowClose = false;
    for (Document* document : documents) frame().client().addChild("doc", document, true);
    EXPECT_FALSE(c.close(frame()));
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().client().children().size(), 3u) << "the documents before the refusing one stay too";
    EXPECT_EQ(documents[0]->asked, 1);
    EXPECT_EQ(documents[1]->asked, 1);
    EXPECT_EQ(documents[2]->asked, 0) << "no question after the refusal";

    // With the refusal lifted, the second attempt asks the first two again and the third for the
    // first time: 2, 2 and 1 questions.
    documents[1]->allowClose = true;
    EXPECT_TRUE(c.close(frame()));
    for (Document* document : documents) EXPECT_EQ(document->asked, documents[2] == document ? 1 : 2);
    EXPECT_TRUE(frame().client().children().empty());
    // A closed frame shows again for the next case.
    frame().show();
    // Lets the show take effect before the next case checks isVisible.
    QApplication::processEvents();
  }
}

TEST_F(MdiFrameTest, TheEpilogueFollowsEveryCommandThatRan) {
  std::vector<std::string> events;
  frame().client().addCommand(5, [&events] { events.push_back("command"); });
  // Command 6 throws; its message should reach the failure handler, and the epilogue should still
  // run after it.
  frame().client().addCommand(6, [&events] { throw std::runtime_error("failed"); });
  frame().setCommandFailureHandler([&events](const std::string& text, bool) { events.push_back(text); });
  frame().setCommandEpilogue([&events] { events.push_back("epilogue"); });
  EXPECT_TRUE(frame().sendCommand(5));
  EXPECT_TRUE(frame().sendCommand(6));
  // No handler takes command 7, so sendCommand returns false and nothing is recorded for it.
  EXPECT_FALSE(frame().sendCommand(7));
  // Order expected: 5 runs and its epilogue follows, then 6's failure text and its epilogue.
  EXPECT_EQ(events, (std::vector<std::string>{"command", "epilogue", "failed", "epilogue"}));
}

}  // namespace
