/*
 * Tests command routing: a command starts at a target and travels outward through parent windows,
 * bound widgets or an explicit parent to the application, and the first target holding it runs it
 * or reports it disabled.
 */
#include "platform/app/commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/app/command_binding.h"
#include "platform/windows/window.h"
#include "platform/windows/window_widget.h"
#include "test_application.h"

namespace {

class CommandsTest : public ::testing::Test {
 protected:
  // Every case needs the shared application object before creating windows.
  void SetUp() override { testApplication(); }
};

TEST_F(CommandsTest, CommandTravelsOutwardToTheFirstTargetThatHandlesIt) {
  platform::Window frame;
  platform::Window client(&frame);
  platform::Window document(&client);
  int ran = 0;
  client.addCommand(10, [&] { ran = 1; });
  frame.addCommand(10, [&] { ran = 2; });
  frame.addCommand(11, [&] { ran = 3; });

  // The client is the nearest target holding 10, so its handler wins over the frame's.
  EXPECT_EQ(document.findCommandHandler(10), &client);
  EXPECT_TRUE(document.runCommand(10));
  EXPECT_EQ(ran, 1);
  // 11 is held only by the frame, two steps outward.
  EXPECT_TRUE(document.runCommand(11));
  EXPECT_EQ(ran, 3);
  // The application ends every chain.
  EXPECT_EQ(frame.commandParent(), &testApplication());
}

TEST_F(CommandsTest, EnablerDecidesAndUnhandledCommandsAreDisabled) {
  platform::Window frame;
  platform::Window document(&frame);
  bool available = false;
  int ran = 0;
  document.addCommand(20, [&] { ++ran; }, [&] { return available; });

  EXPECT_FALSE(document.commandEnabled(20));
  // A disabled command is not run and runCommand reports false.
  EXPECT_FALSE(document.runCommand(20));
  available = true;
  EXPECT_TRUE(document.commandEnabled(20));
  EXPECT_TRUE(document.runCommand(20));
  EXPECT_EQ(ran, 1);
  // A command no target holds is disabled.
  EXPECT_FALSE(document.commandEnabled(21));
  EXPECT_FALSE(document.runCommand(21));
  // The nearer target answers even when it disables the command.
  frame.addCommand(22, [] {});
  document.addCommand(22, [] {}, [] { return false; });
  // The document's disabling enabler answers, so the frame's enabled handler is never reached.
  EXPECT_FALSE(document.commandEnabled(22));
}

TEST_F(CommandsTest, ExplicitParentAndBoundWidgetsJoinTheChain) {
  QWidget mainWindow;
  platform::CommandTarget frameTarget;
  platform::bindCommandTarget(&mainWindow, &frameTarget);
  int ran = 0;
  frameTarget.addCommand(30, [&] { ran = 30; });
  platform::Window document;
  platform::CommandTarget other;
  other.addCommand(31, [&] { ran = 31; });
  // An explicit parent routes 31 to a target that is not a window.
  document.setCommandParent(&other);
  EXPECT_TRUE(document.runCommand(31));
  EXPECT_EQ(ran, 31);
  EXPECT_EQ(platform::commandTargetAt(&mainWindow), &frameTarget);
}

TEST_F(CommandsTest, CommandsStartAtTheFocusedWindow) {
  platform::Window frame;
  platform::Window document(&frame);
  int ran = 0;
  document.addCommand(40, [&] { ran = 40; });
  frame.show();
  // Activating the frame and processing events lets the focus request take effect before it is
  // checked.
  QApplication::setActiveWindow(platform::widgetOf(frame));
  document.setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(document.hasFocus());
  EXPECT_EQ(platform::focusedCommandTarget(), &document);
  EXPECT_TRUE(platform::runCommand(40));
  EXPECT_EQ(ran, 40);
}

TEST_F(CommandsTest, HandlerMayDestroyItsTarget) {
  auto* document = new platform::Window;
  document->addCommand(50, [document] { delete document; });
  // runCommand must not touch the target once the handler has deleted it; it still reports the
  // command as run.
  EXPECT_TRUE(document->runCommand(50));
}

}  // namespace
