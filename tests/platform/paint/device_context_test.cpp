/*
 * Tests DeviceContext measuring and drawing with a 14-pixel Arial font. measuring() gives a
 * context that only measures; makeDeviceContext wraps a QPainter on an image, so the pixels drawn
 * can be checked against the widths returned. Tabs jump to the next stop counted from the tab
 * origin, and a tab already on a stop goes on to the next one.
 */
#include "platform/paint/device_context.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "platform/paint/device_context_qt.h"
#include "platform/paint/font_qt.h"
#include "test_application.h"

namespace {

class DeviceContextTest : public ::testing::Test {
 protected:
  void SetUp() override { testApplication(); }
  // The font needs the application, which the member initializer creates first.
  platform::Font arial = (testApplication(), platform::Font(platform::FontSpec{"Arial", 14}));
};

TEST_F(DeviceContextTest, ArialIsShownAsLiberationSans) {
  // The font is matched to an installed family, so the requested name need not be the one shown.
  EXPECT_EQ(QFontInfo(arial.impl().qfont).family(), "Liberation Sans");
  const platform::TextMetrics metrics = arial.metrics();
  EXPECT_GT(metrics.height, 10);
  EXPECT_GT(metrics.averageCharWidth, 3);
  EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
}

TEST_F(DeviceContextTest, WidthsAreSumsOfCharacterAdvances) {
  platform::DeviceContext dc = platform::DeviceContext::measuring(arial);
  // Text width is the plain sum of advances, with nothing taken off between pairs of letters.
  EXPECT_EQ(dc.textWidth("abc"), arial.charWidth('a') + arial.charWidth('b') + arial.charWidth('c'));
  EXPECT_EQ(dc.textWidth(""), 0);
}

TEST_F(DeviceContextTest, TabsJumpToTheNextStop) {
  platform::DeviceContext dc = platform::DeviceContext::measuring(arial);
  const int w = arial.charWidth('x');
  // One stop of 32: stops fall every 32 pixels.
  const platform::TabStops every32{32};
  struct Case {
    std::string text;
    int width;
  };
  // For 40 x's with w = 7: 280 / 32 = 8, so (8 + 1) * 32 = 288; text ending exactly on a stop also
  // moves to the next one, as "\t\t" giving 64 shows.
  const Case cases[] = {
      {"\t", 32},          {"x\t", 32},         {"\tx", 32 + w},
      {"\t\t", 64},        {std::string(40, 'x') + "\t", (40 * w / 32 + 1) * 32},
  };
  for (const Case& c : cases) EXPECT_EQ(dc.tabbedTextWidth(c.text, every32), c.width) << c.text.size();
  std::vector<int> widths;
  dc.tabbedPrefixWidths("x\tx", every32, widths);
  // One width per prefix, from the empty one to the whole text: four entries for three characters.
  EXPECT_EQ(widths, (std::vector<int>{0, w, 32, 32 + w}));
}

TEST_F(DeviceContextTest, DrawsTextWhereItMeasuresIt) {
  QImage image(200, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::DeviceContext dc = platform::makeDeviceContext(painter, platform::DeviceKind::Screen, arial);
  dc.setTextColor({0, 0, 0});
  dc.setBackgroundColor({255, 255, 255});
  // Text after a tab begins at the stop, counted from the origin.
  const int drawn = dc.tabbedTextOut({10, 5}, "\tIII", {32}, 10);
  painter.end();
  EXPECT_EQ(drawn, 32 + 3 * arial.charWidth('I'));
  int firstInk = -1;
  // Scans columns from the left for the first dark pixel, the left edge of the first I.
  for (int x = 0; x < image.width() && firstInk < 0; ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) {
        firstInk = x;
        break;
      }
    }
  }
  EXPECT_GE(firstInk, 42);
  EXPECT_LE(firstInk, 42 + arial.charWidth('I'));
}

TEST_F(DeviceContextTest, SelectFontReturnsThePreviousFont) {
  platform::DeviceContext dc = platform::DeviceContext::measuring(arial);
  const platform::Font large(platform::FontSpec{"Arial", 28});
  // The returned font is the one selected before, still 14 pixels high.
  const platform::Font previous = dc.selectFont(large);
  EXPECT_EQ(previous.spec().pixelHeight, 14);
  EXPECT_GT(dc.textMetrics().height, arial.metrics().height);
}

}  // namespace

namespace {

TEST_F(DeviceContextTest, LongTextDrawsItsVisiblePartAndMeasuresAll) {
  QImage image(100, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::DeviceContext dc = platform::makeDeviceContext(painter, platform::DeviceKind::Screen, arial);
  const std::string text(1'000'000, 'M');
  // Starting far to the left, the end of the text reaches into view.
  const int width = dc.tabbedTextOut({-999'990 * arial.charWidth('M'), 0}, text, {32}, 0);
  painter.end();
  // The whole million is measured, not only the visible part.
  EXPECT_EQ(width, 1'000'000 * arial.charWidth('M'));
  bool ink = false;
  for (int x = 0; x < 10 * arial.charWidth('M') && !ink; ++x) {
    for (int y = 0; y < image.height(); ++y) ink = ink || qGray(image.pixel(x, y)) < 128;
  }
  EXPECT_TRUE(ink);
}

}  // namespace
