#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "platform/app/lock_keys.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/mdi_frame_qt.h"
#include "platform/windows/status_bar.h"
#include "generous_wait.h"
#include "test_application.h"
#include "x11_keyboard.h"

namespace {

using platform::Indicator;
using x11_keyboard::LockKey;

bool lockOn(LockKey key) {
  const std::optional<platform::LockKeyStates> states = platform::readLockKeyStates();
  return states && (key == LockKey::CapsLock ? states->capsLock : states->numLock);
}

// Real key presses through the X server: ctest runs this suite once more under Xvfb for these cases. The
// keyboard's lock states are put back as they were found.
class LockIndicators : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    if (!x11_keyboard::available()) GTEST_SKIP() << "needs an X server with XTEST (ctest runs it under Xvfb)";
    capsWas_ = lockOn(LockKey::CapsLock);
    numWas_ = lockOn(LockKey::NumLock);
    setLock(LockKey::CapsLock, false);
    setLock(LockKey::NumLock, false);
  }
  void TearDown() override {
    if (!x11_keyboard::available()) return;
    setLock(LockKey::CapsLock, capsWas_);
    setLock(LockKey::NumLock, numWas_);
  }

  static void setLock(LockKey key, bool on) {
    if (lockOn(key) != on) x11_keyboard::tap(key);
    ASSERT_EQ(lockOn(key), on);
  }

  // Shows the frame and gives it the keyboard.
  static void activate(platform::MdiFrame& frame) {
    QMainWindow* window = platform::mainWindowOf(frame);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kGenerousWaitMs));
  }

  static bool waitForIndicator(platform::StatusBar& bar, Indicator indicator, bool on) {
    return QTest::qWaitFor([&] { return bar.indicatorOn(indicator) == on; }, kGenerousWaitMs);
  }

 private:
  bool capsWas_ = false;
  bool numWas_ = false;
};

TEST_F(LockIndicators, CapsAndNumFollowTheKeyboardFromStartUpOnEveryKeyAndWhenTheFrameIsActivated) {
  setLock(LockKey::CapsLock, true);
  platform::MdiFrame frame("Frame");
  platform::StatusBar& bar = frame.statusBar();
  EXPECT_TRUE(bar.indicatorOn(Indicator::CapsLock)) << "read when the bar is made";
  EXPECT_FALSE(bar.indicatorOn(Indicator::NumLock));
  frame.show();
  activate(frame);

  x11_keyboard::tap(LockKey::CapsLock);
  EXPECT_TRUE(waitForIndicator(bar, Indicator::CapsLock, false));
  x11_keyboard::tap(LockKey::NumLock);
  EXPECT_TRUE(waitForIndicator(bar, Indicator::NumLock, true));
  x11_keyboard::tap(LockKey::NumLock);
  EXPECT_TRUE(waitForIndicator(bar, Indicator::NumLock, false));

  // Keys pressed while no window of the program has the keyboard do not reach it; the frame reads the
  // states when it gets the keyboard back (from the window manager, which this test stands in for).
  QMainWindow* window = platform::mainWindowOf(frame);
  x11_keyboard::focusNowhere();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isActiveWindow(); }, kGenerousWaitMs));
  x11_keyboard::tap(LockKey::CapsLock);
  ASSERT_TRUE(x11_keyboard::handledEverythingSentSoFar(window->winId()));
  EXPECT_FALSE(bar.indicatorOn(Indicator::CapsLock)) << "no key event came";
  x11_keyboard::focusWindow(window->winId());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, kGenerousWaitMs));
  EXPECT_TRUE(bar.indicatorOn(Indicator::CapsLock));
}

TEST(LockIndicatorsOffX11, StayOffWhereTheDisplayServerCannotTellThem) {
  testApplication();
  if (x11_keyboard::available()) GTEST_SKIP() << "runs where the program has no X server (offscreen)";
  EXPECT_FALSE(platform::readLockKeyStates().has_value());
  platform::MdiFrame frame("Frame");
  frame.show();
  QTest::keyClick(platform::mainWindowOf(frame), Qt::Key_CapsLock);
  EXPECT_FALSE(frame.statusBar().indicatorOn(Indicator::CapsLock));
  EXPECT_FALSE(frame.statusBar().indicatorOn(Indicator::NumLock));
}

}  // namespace
