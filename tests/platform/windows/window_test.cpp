/*
 * Tests platform::Window through the widget it wraps. Key presses arrive as key codes and
 * characters, mouse points come in viewport coordinates, and the caret nests its hides and blinks
 * at the application's flash time. Scrolling stays inside its range, the caption and closing reach
 * the hosting frame, and the window and its widget are destroyed together. RecordingWindow
 * overrides the handlers to record what they get, and each fixture first makes sure the test
 * application exists.
 */
#include "platform/windows/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <chrono>

#include "generous_wait.h"
#include "platform/windows/window_widget.h"
#include "test_application.h"

namespace {

class RecordingWindow : public platform::Window {
 public:
  // destroyed, when given, is set by the destructor, so a case can see the window die when
  // something else deletes it.
  explicit RecordingWindow(bool* destroyed = nullptr) : destroyed_(destroyed) {}
  ~RecordingWindow() override {
    if (destroyed_ != nullptr) *destroyed_ = true;
  }
  // Records every key and reports it handled unless it is platform::key::Unknown.
  bool onKeyDown(const platform::KeyEvent& event) override {
    keys.push_back(event.key);
    return event.key != platform::key::Unknown;
  }
  // Keeps only the low byte of the code, enough for the ASCII letters and control characters the
  // cases send.
  void onChar(int code, int) override { chars.push_back(static_cast<char>(code)); }
  void onMouseDown(const platform::MouseEvent& event) override { downs.push_back(event.point); }
  bool canClose() override {
    ++closeQueries;
    return allowClose;
  }
  std::vector<int> keys;
  std::string chars;
  std::vector<platform::Point> downs;
  int closeQueries = 0;
  bool allowClose = true;

 private:
  bool* destroyed_;
};

class WindowTest : public ::testing::Test {
 protected:
  // The one test application has to exist before any widget is made.
  void SetUp() override { testApplication(); }
};

TEST_F(WindowTest, KeysReachTheWindowAsKeyCodesAndCharacters) {
  RecordingWindow window;
  QWidget* widget = platform::widgetOf(window);
  QTest::keyClick(widget, Qt::Key_A);
  QTest::keyClick(widget, Qt::Key_Return);
  QTest::keyClick(widget, Qt::Key_Tab);
  QTest::keyClick(widget, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
  // Letters come as upper-case codes and other keys as platform codes, with the modifiers left
  // out: Shift+Left gives Left and Ctrl+Z gives 'Z'.
  EXPECT_EQ(window.keys, (std::vector<int>{'A', platform::key::Return, platform::key::Tab, platform::key::Left, 'Z'}));
  // Characters: 'a' for A, CR for Return, tab for Tab, none for Shift+Left, and 0x1a, the control
  // character of Z, for Ctrl+Z.
  EXPECT_EQ(window.chars, std::string("a\r\t\x1a"));
}

TEST_F(WindowTest, MousePointsAreInClientCoordinates) {
  RecordingWindow window;
  window.resize({200, 100});
  window.show();
  // Clicks the scroll area's viewport rather than the outer widget, so (17, 23) should come
  // through unchanged.
  QTest::mouseClick(platform::widgetOf(window)->findChild<QWidget*>("qt_scrollarea_viewport"), Qt::LeftButton, {},
                    QPoint(17, 23));
  ASSERT_EQ(window.downs.size(), 1u);
  EXPECT_EQ(window.downs[0], (platform::Point{17, 23}));
}

TEST_F(WindowTest, CaretHidesNestAndStartHidden) {
  RecordingWindow window;
  // A new caret stays hidden until the first showCaret.
  window.createCaret(2, 14);
  EXPECT_FALSE(window.caretVisible());
  window.showCaret();
  EXPECT_TRUE(window.caretVisible());
  window.hideCaret();
  // Two hides need two shows: after one show it is still hidden, and it shows only after the
  // second.
  window.hideCaret();
  window.showCaret();
  EXPECT_FALSE(window.caretVisible());
  window.showCaret();
  window.setCaretPosition({5, 7});
  EXPECT_TRUE(window.caretVisible());
  // The rect is the position plus the caret's size: (5, 7) with 2 by 14 gives right 7 and bottom
  // 21.
  EXPECT_EQ(window.caretRect(), (platform::Rect{5, 7, 7, 21}));
  window.destroyCaret();
  EXPECT_FALSE(window.caretVisible());
}

// A caret of a shown window at (10, 10), 3 by 20 pixels; lit() tells whether it shows now.
class CaretBlinkTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window = std::make_unique<RecordingWindow>();
    window->resize({100, 50});
    window->show();
    window->createCaret(3, 20);
    window->setCaretPosition({10, 10});
  }
  // Resets the flash time, which the whole application shares, so one case's blinking does not
  // carry into later tests.
  void TearDown() override { QApplication::setCursorFlashTime(0); }
  bool lit() {
    QWidget* viewport = platform::widgetOf(*window)->findChild<QWidget*>("qt_scrollarea_viewport");
    // Samples a point inside the caret, x 11 within 10 to 12 and y 20 within 10 to 29; a dark
    // pixel there means the caret is drawn.
    return qGray(viewport->grab().toImage().pixel(11, 20)) < 128;
  }
  // Whether the caret goes out while the event loop runs for the time (or
  // until it does).
  bool goesOutWithin(std::chrono::milliseconds time) {
    // True as soon as the caret is out; false if the time runs out with it still lit.
    return QTest::qWaitFor([this] { return !lit(); }, static_cast<int>(time.count()));
  }
  // For waits where the caret should go out: the wait ends as soon as it does, so only a failing
  // case waits this long.
  static constexpr std::chrono::milliseconds kBlinking{kGenerousWaitMs};
  // Longer than any blink: a second.
  static constexpr std::chrono::seconds kSteady{1};
  std::unique_ptr<RecordingWindow> window;
};

TEST_F(CaretBlinkTest, CaretBlinksAtTheFlashTimeAndEveryMoveLightsItAgain) {
  // At 100 ms the caret goes out long before the wait's limit.
  QApplication::setCursorFlashTime(100);
  window->showCaret();
  EXPECT_TRUE(lit());
  EXPECT_TRUE(goesOutWithin(kBlinking));
  // Moving the caret, even to where it already is, lights it again at once.
  window->setCaretPosition({10, 10});
  EXPECT_TRUE(lit());
  EXPECT_TRUE(window->caretVisible());
}

TEST_F(CaretBlinkTest, AFlashTimeOfZeroKeepsTheCaretLit) {
  QApplication::setCursorFlashTime(0);
  window->showCaret();
  EXPECT_TRUE(lit());
  // A caret that does not blink must still be lit after a full second.
  EXPECT_FALSE(goesOutWithin(kSteady));
  // A flash time set while the caret shows takes effect with the next move.
  QApplication::setCursorFlashTime(100);
  window->setCaretPosition({10, 10});
  EXPECT_TRUE(goesOutWithin(kBlinking));
}

TEST_F(WindowTest, ScrollPositionsStayInsideTheRange) {
  RecordingWindow window;
  window.setScrollUnits(10, 20);
  window.show();
  // With units of 10 by 20 pixels, a 200 by 200 window shows 20 units across and 10 down.
  window.resize({200, 200});  // 20 by 10 units visible
  window.setScrollRange(50, 100);
  // A position far past the end stops at the last page: x at most 50 - 20 plus 2 units for the
  // scroll bars, y between 90 and 92.
  window.scrollTo(1000, 1000);
  const platform::Point end = window.scrollPosition();
  EXPECT_GT(end.x, 0);
  EXPECT_LE(end.x, 50 - 200 / 10 + 2);  // the last page stays in view (scroll bars may take a little room)
  EXPECT_LE(end.y, 100 - 200 / 20 + 2);
  EXPECT_GE(end.y, 100 - 200 / 20);
  // Negative positions stop at the origin.
  window.scrollTo(-5, -5);
  EXPECT_EQ(window.scrollPosition(), (platform::Point{0, 0}));
}

TEST_F(WindowTest, WindowAndWidgetDieTogether) {
  bool destroyed = false;
  auto* parent = new QWidget;
  auto* window = new RecordingWindow(&destroyed);
  // Reparents the window's widget, so deleting the parent deletes the widget and, with it, the
  // window.
  platform::widgetOf(*window)->setParent(parent);
  delete parent;
  EXPECT_TRUE(destroyed);

  destroyed = false;
  auto* alone = new RecordingWindow(&destroyed);
  QPointer<QWidget> widget = platform::widgetOf(*alone);
  // The other way round: deleting the window deletes its widget, which the QPointer then sees as
  // null.
  delete alone;
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(widget.isNull());
}

TEST_F(WindowTest, CaptionReachesTheHostingChildFrame) {
  QMdiArea area;
  auto* window = new RecordingWindow;
  QMdiSubWindow* frame = area.addSubWindow(platform::widgetOf(*window));
  // Gives the frame a different title first, so the check shows that setCaption replaced it.
  frame->setWindowTitle("Document - 0");
  window->setCaption("saved.txt");
  EXPECT_EQ(frame->windowTitle(), "saved.txt");
  EXPECT_EQ(window->caption(), "saved.txt");
}

TEST_F(WindowTest, CloseFrameAsksTheCloseQueryOnce) {
  RecordingWindow window;
  window.show();
  // closeFrame asks canClose once per call and returns its answer.
  EXPECT_TRUE(window.closeFrame());
  EXPECT_EQ(window.closeQueries, 1);
  // Shows the window again after the close went through, so the refusal can be tried.
  window.show();
  window.allowClose = false;
  EXPECT_FALSE(window.closeFrame());
  EXPECT_EQ(window.closeQueries, 2);
  // A close from the frame asks as well.
  EXPECT_FALSE(platform::widgetOf(window)->close());
  EXPECT_EQ(window.closeQueries, 3);
}

}  // namespace
