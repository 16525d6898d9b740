#include "platform/print/preview_sheet.h"

#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPageSize>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Paper {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
  QMarginsF millimetres;  // left, top, right, bottom
};

const Paper kPapers[] = {
    {"A4", QPageSize::A4, QPageLayout::Portrait, {20, 10, 30, 40}},
    {"Letter", QPageSize::Letter, QPageLayout::Portrait, {6.35, 6.35, 6.35, 6.35}},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, {10, 25, 10, 5}},
    {"A5", QPageSize::A5, QPageLayout::Portrait, {0, 0, 0, 0}},
};

// Upright and wide areas, some much larger or smaller than a page at the screen's resolution.
const std::vector<QSize> kAreas = {{900, 700}, {700, 900}, {1600, 600}, {400, 1500}, {200, 150}, {3000, 2900}};

constexpr int kMargin = 15;

// Runs the check for every paper in every area, with the sheet's place there.
void ForEveryPlace(const std::function<void(const platform::Sheet&, QSize, QRect)>& check) {
  for (const Paper& paper : kPapers) {
    const platform::Sheet sheet = platform::sheetOf(
        QPageLayout(QPageSize(paper.size), paper.orientation, paper.millimetres, QPageLayout::Millimeter));
    for (const QSize& area : kAreas) {
      SCOPED_TRACE(std::string(paper.name) + " in " + std::to_string(area.width()) + "x" +
                   std::to_string(area.height()));
      check(sheet, area, platform::sheetPlace(area, sheet.paper, kMargin));
    }
  }
}

// The sheet has the paper's own proportions to the nearest pixel, and lies inside the area's margins,
// touching them at the top and left and at the bottom or the right.
TEST(PreviewSheet, HasThePapersProportionsAndFillsTheAreaInsideItsMargins) {
  ForEveryPlace([](const platform::Sheet& sheet, QSize area, QRect place) {
    const double proportion = sheet.paper.width() / sheet.paper.height();
    EXPECT_LE(std::abs(place.width() - place.height() * proportion), 1.0);
    EXPECT_LE(std::abs(place.height() - place.width() / proportion), 1.0);
    EXPECT_EQ(place.topLeft(), QPoint(kMargin, kMargin));
    const int right = area.width() - kMargin - (place.left() + place.width());
    const int bottom = area.height() - kMargin - (place.top() + place.height());
    EXPECT_GE(right, 0);
    EXPECT_GE(bottom, 0);
    EXPECT_TRUE(right == 0 || bottom == 0) << right << " " << bottom;
  });
}

// The printable area shows at the sheet's scale: its margins have as many pixels per millimetre across
// as down, and as the paper has.
TEST(PreviewSheet, ItsMarginsScaleAsThePaperDoesTheSameAcrossAndDown) {
  ForEveryPlace([](const platform::Sheet& sheet, QSize, QRect place) {
    const QRectF shown = platform::printableShown(sheet, QSizeF(place.size()));
    const double scale = place.width() / sheet.paper.width();
    EXPECT_NEAR(shown.left(), sheet.printable.left() * scale, 1.0);
    EXPECT_NEAR(shown.top(), sheet.printable.top() * scale, 1.0);
    EXPECT_NEAR(shown.width(), sheet.printable.width() * scale, 1.0);
    EXPECT_NEAR(shown.height(), sheet.printable.height() * scale, 1.0);
    if (sheet.printable.left() > 0 && sheet.printable.top() > 0) {
      EXPECT_DOUBLE_EQ(shown.left() / sheet.printable.left(), shown.top() / sheet.printable.top());
    }
  });
}

}  // namespace
