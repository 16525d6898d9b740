#include <QApplication>
#include <QImage>
#include <QTest>
#include <climits>
#include <QPainter>
#include <QPixmap>

#include "editor_fixture.h"
#include "generous_wait.h"
#include "platform/paint/device_context_qt.h"

namespace {

using PaintTest = EditorWindowTest;

bool IsInk(QRgb pixel) { return qGray(pixel) < 160; }

// The right edge of the ink in a band of rows, or -1 when the band is blank.
int InkRight(const QImage& image, int top, int bottom) {
  for (int x = image.width() - 1; x >= 0; --x) {
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
      if (IsInk(image.pixel(x, y))) return x;
    }
  }
  return -1;
}

TEST_F(PaintTest, PrintedPageDrawsItsOwnLines) {
  Open();
  // Line i holds i % 13 + 1 letters, so the ink's width tells which line a band shows.
  std::string text;
  for (int i = 0; i < 120; ++i) text += std::string(static_cast<std::size_t>(i % 13 + 1), 'M') + (i < 119 ? "\n" : "");
  SetText(text);
  EXPECT_EQ(Window().PrintLineCount(), 120);
  const platform::Font& font = Window().GetDisplayFont();
  const int lineHeight = font.metrics().height + font.metrics().externalLeading;
  const int m = font.charWidth('M');
  struct Case {
    int page;
    int firstLine;
    int lines;
  };
  for (const Case& c : {Case{2, 50, 50}, Case{3, 100, 20}, Case{4, 150, 0}}) {
    QImage page(20 * m, 50 * lineHeight + 20, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    platform::DeviceContext dc = platform::makeDeviceContext(painter, platform::DeviceKind::Printer);
    Window().PaintPage(dc, c.page, 50, page.width(), editor::Unpaced());
    painter.end();
    for (int row = 0; row < 50; ++row) {
      const int right = InkRight(page, row * lineHeight, (row + 1) * lineHeight);
      if (row < c.lines) {
        const int letters = (c.firstLine + row) % 13 + 1;
        EXPECT_GT(right, (letters - 1) * m) << "page " << c.page << " row " << row;
        EXPECT_LT(right, letters * m) << "page " << c.page << " row " << row;
      } else {
        EXPECT_EQ(right, -1) << "page " << c.page << " row " << row;
      }
    }
  }
}

TEST_F(PaintTest, PrintedPagesOfFewerThanOneLineHoldOneLineAndPagesOutsideTheTextStayBlank) {
  Open();
  SetText("M\nMM\nMMM");
  const platform::Font& font = Window().GetDisplayFont();
  const int lineHeight = font.metrics().height + font.metrics().externalLeading;
  const int m = font.charWidth('M');
  struct Case {
    int page;
    int linesPerPage;
    int letters;  // of the one line drawn, 0 for none
  };
  for (const Case& c : {Case{2, 0, 2}, Case{3, -5, 3}, Case{0, 1, 0}, Case{-1, 1, 0}, Case{4, 1, 0},
                        Case{INT_MAX, 2, 0}}) {
    QImage page(10 * m, 3 * lineHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    platform::DeviceContext dc = platform::makeDeviceContext(painter, platform::DeviceKind::Printer);
    Window().PaintPage(dc, c.page, c.linesPerPage, page.width(), editor::Unpaced());
    painter.end();
    const int right = InkRight(page, 0, lineHeight);
    if (c.letters > 0) {
      EXPECT_GT(right, (c.letters - 1) * m) << "page " << c.page;
      EXPECT_LT(right, c.letters * m) << "page " << c.page;
    } else {
      EXPECT_EQ(right, -1) << "page " << c.page;
    }
    EXPECT_EQ(InkRight(page, lineHeight, 3 * lineHeight), -1) << "page " << c.page;
  }
}

TEST_F(PaintTest, CaretAndSelectionAreDrawnWhereThePositionsSay) {
  Open();
  SetText("abcdef\nxyz");
  Doc().SelStart().Set(0, 1);
  Doc().SelEnd().Set(0, 3);
  Doc().Caret().Set(0, 6);
  Window().ScrollToCaret();
  Window().invalidate();
  ASSERT_TRUE(Window().caretVisible());
  const QImage image = Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto at = [this](int line, int column) { return Window().PosToPoint(editor::EditPos(Doc().Lines(), line, column)); };
  const QColor highlight = platform::toQColor(platform::systemColor(platform::SystemColor::Highlight));
  const int lineHeight = Window().LineHeight();
  const auto highlighted = [&](int left, int right, int top, int bottom) {
    int count = 0;
    for (int x = left; x < right; ++x) {
      for (int y = top; y < bottom; ++y) count += QColor(image.pixel(x, y)) == highlight ? 1 : 0;
    }
    return count;
  };
  const int selLeft = at(0, 1).x;
  const int selRight = at(0, 3).x;
  const int area = (selRight - selLeft) * lineHeight;
  // The selected characters stand on the highlight colour; nothing else does.
  EXPECT_GT(highlighted(selLeft, selRight, 0, lineHeight), area / 2);
  EXPECT_EQ(highlighted(0, selLeft, 0, lineHeight), 0);
  EXPECT_EQ(highlighted(selRight, image.width(), 0, image.height()), 0);
  EXPECT_EQ(highlighted(0, image.width(), lineHeight, image.height()), 0);
  // The caret stands centred on the end of the line.
  const platform::Rect caret = Window().caretRect();
  EXPECT_EQ(caret.left + caret.width() / 2, at(0, 6).x);
  EXPECT_EQ(caret.top, 0);
  // The blank after the line's end is inverted the full line height.
  for (int y = 0; y < lineHeight; ++y) EXPECT_TRUE(IsInk(image.pixel(at(0, 6).x, y))) << y;
  EXPECT_FALSE(IsInk(image.pixel(caret.right + 1, lineHeight / 2)));
  EXPECT_FALSE(IsInk(image.pixel(caret.left, lineHeight + lineHeight / 2)));
}

// The ink of the characters on both sides of the caret shows as it does without the caret: the caret
// stands on their blank edges.
TEST_F(PaintTest, TheCaretHidesNoInkOfTheCharactersBesideIt) {
  Open();
  SetText("lHl lIl");
  const auto ink = [this] {
    Window().invalidate();
    return Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  for (int column = 1; column <= 6; ++column) {
    Doc().Caret().Set(0, column);
    Window().ScrollToCaret();
    const QImage withCaret = ink();
    Window().hideCaret();
    const QImage without = ink();
    Window().showCaret();
    const platform::Rect caret = Window().caretRect();
    int hidden = 0;
    for (int x = std::max(0, caret.left); x < caret.right; ++x) {
      for (int y = caret.top; y < caret.bottom; ++y) {
        hidden += IsInk(without.pixel(x, y)) && !IsInk(withCaret.pixel(x, y)) ? 1 : 0;
      }
    }
    EXPECT_EQ(hidden, 0) << "caret at column " << column;
  }
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Passes of the event loop, each 10 ms after the one before, longer than the toolkit waits before it paints
// what is to be painted: what one pass asks to paint is painted in the next, however loaded the machine.
// Returns the paints counted meanwhile.
int PaintsOverPasses(const PaintCounter& counter, int passes) {
  const int before = counter.paints;
  for (int pass = 0; pass < passes; ++pass) {
    QApplication::processEvents();
    QTest::qSleep(10);
  }
  return counter.paints - before;
}

// The document window's painting hides and shows the caret; that must neither relight the caret (so it
// blinks) nor ask for another painting (so an idle window paints nothing).
TEST_F(PaintTest, TheCaretBlinksOverTheTextAndAnIdleWindowPaintsNothing) {
  Open();
  SetText("text");
  Doc().Caret().Set(0, 2);
  Window().ScrollToCaret();
  PaintCounter counter(Viewport());
  // What is pending is painted, a pass at a time, until a pass paints nothing.
  for (int pass = 0; pass < 20; ++pass) {
    if (PaintsOverPasses(counter, 1) == 0) break;
  }
  EXPECT_EQ(PaintsOverPasses(counter, 20), 0) << "no blinking, nothing to paint";

  QApplication::setCursorFlashTime(100);
  Window().ScrollToCaret();  // a move starts the blinking
  const platform::Rect caret = Window().caretRect();
  const auto lit = [&] { return IsInk(Viewport()->grab().toImage().pixel(caret.right - 1, caret.top + 1)); };
  const bool wentOut = QTest::qWaitFor([&] { return !lit(); }, kGenerousWaitMs);
  QApplication::setCursorFlashTime(0);
  EXPECT_TRUE(wentOut);
}

TEST_F(PaintTest, ScrolledViewDrawsTheLinesInView) {
  Open("", 10);
  std::string text;
  for (int i = 0; i < 40; ++i) text += std::string(static_cast<std::size_t>(i % 13 + 1), 'M') + "\n";
  SetText(text);
  Window().scrollTo(0, 17);
  const QImage image = Viewport()->grab().toImage();
  const int m = Window().GetDisplayFont().charWidth('M');
  const int lineHeight = Window().LineHeight();
  for (int row = 0; row < 9; ++row) {
    const int letters = (17 + row) % 13 + 1;
    const int right = InkRight(image, row * lineHeight, (row + 1) * lineHeight);
    EXPECT_GT(right, (letters - 1) * m) << row;
    EXPECT_LT(right, letters * m) << row;
  }
}

TEST_F(PaintTest, ALongLineScrolledToItsEndShowsItsLastCharactersBeforeTheCaret) {
  Open();
  const std::string line = std::string(20'000, 'i') + "MMMM";
  SetText(line);
  Doc().Caret().Set(0, static_cast<int>(line.size()));
  Window().ScrollToCaret();
  Window().invalidate();
  ASSERT_GT(Window().scrollPosition().x, 0);
  const QImage image = Viewport()->grab().toImage();
  const int end = Window().PosToPoint(Doc().Caret()).x;
  const platform::Rect caret = Window().caretRect();
  EXPECT_LE(caret.left, end);
  EXPECT_GE(caret.right, end);
  const int m = Window().GetDisplayFont().charWidth('M');
  const int lineHeight = Window().LineHeight();
  // The four M's stand right before the caret, and the caret's column is where a click there lands.
  const int inkRight = InkRight(image, 0, lineHeight);
  EXPECT_GE(inkRight, end - 2);
  EXPECT_LE(inkRight, caret.right + 1);
  QImage band = image.copy(end - 4 * m, 0, 4 * m, lineHeight);
  EXPECT_GT(InkRight(band, 0, lineHeight), 3 * m);
  EXPECT_EQ(Window().PointToPos({end, lineHeight / 2}).GetColumn(), static_cast<int>(line.size()));
  const int afterFirstM = Window().PosToPoint(editor::EditPos(Doc().Lines(), 0, 20'001)).x;
  EXPECT_EQ(afterFirstM, end - 3 * m);
  EXPECT_EQ(Window().PointToPos({afterFirstM - 1, lineHeight / 2}).GetColumn(), 20'001);
}

}  // namespace
