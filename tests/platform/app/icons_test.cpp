/*
 * Tests the program's built-in drawings: each named icon must draw at 16, 24 and 48 pixels, the
 * link drawing must read as a chain, and a theme icon name is used only when the current icon
 * theme holds it, otherwise the program's own drawing is shown. Pictures are judged by
 * transparency: DrawnShare measures how much is drawn, RegionsOf flood-fills drawn pieces and
 * enclosed holes, and Distance measures how far apart two regions lie.
 */
#include "platform/app/icons.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QPixmap>
#include <QPoint>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "test_application.h"

namespace {

class IconsTest : public ::testing::Test {
 protected:
  // Pixmaps need the application object.
  void SetUp() override { testApplication(); }
};

// The share of a picture's pixels that are drawn (not transparent).
double DrawnShare(const QIcon& icon, int size) {
  const QImage picture = icon.pixmap(size, size).toImage();
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
  }
  // A null picture counts as 0, which also avoids dividing by a zero pixel count.
  return picture.isNull() ? 0.0 : static_cast<double>(drawn) / (picture.width() * picture.height());
}

TEST_F(IconsTest, EveryDrawingOfTheProgramIsBuiltInAndDrawsAtEverySize) {
  const char* const names[] = {
      "new", "open", "save", "link", "input", "output", "plus_linear", "zero_linear", "minus_linear",
      "plus_exponential", "zero_exponential", "minus_exponential", "cut", "copy", "paste", "undo", "print",
      "print_preview", "help_contents", "preview_print", "preview_next", "preview_previous", "preview_one_page",
      "preview_two_pages", "preview_done"};
  for (const char* name : names) {
    const QIcon icon = platform::ProgramIcon(name);
    ASSERT_FALSE(icon.isNull()) << name;
    for (int size : {16, 24, 48}) {
      const double share = DrawnShare(icon, size);
      // Between 5% and 95% drawn: neither empty nor a filled square.
      EXPECT_GT(share, 0.05) << name << " at " << size;
      EXPECT_LT(share, 0.95) << name << " at " << size << ": a picture, not a filled square";
    }
  }
}

// The regions of a picture: each drawn piece, and each hole (a transparent
// region that does not reach the edge), as its pixels.
struct Regions {
  std::vector<std::vector<QPoint>> pieces;
  std::vector<std::vector<QPoint>> holes;
};

// Four-neighbour flood fill over pixels with alpha of at least 128; seen makes each pixel join one
// region only, and a region becomes a hole only when it is transparent and none of its pixels lies
// on the border.
Regions RegionsOf(const QImage& picture) {
  const int w = picture.width();
  const int h = picture.height();
  const auto drawn = [&picture](QPoint p) { return qAlpha(picture.pixel(p)) >= 128; };
  std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
  Regions regions;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (seen[static_cast<std::size_t>(y * w + x)]) continue;
      // The region's kind comes from its first pixel; neighbours join only if they share it.
      const bool ink = drawn({x, y});
      std::vector<QPoint> region;
      std::vector<QPoint> open = {{x, y}};
      seen[static_cast<std::size_t>(y * w + x)] = true;
      bool reachesEdge = false;
      while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        region.push_back(p);
        // Transparent regions touching the border are background, not holes.
        reachesEdge = reachesEdge || p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint next = p + step;
          if (next.x() < 0 || next.y() < 0 || next.x() >= w || next.y() >= h) continue;
          const std::size_t index = static_cast<std::size_t>(next.y() * w + next.x());
          if (seen[index] || drawn(next) != ink) continue;
          seen[index] = true;
          open.push_back(next);
        }
      }
      if (ink) regions.pieces.push_back(region);
      else if (!reachesEdge) regions.holes.push_back(region);
    }
  }
  return regions;
}

int Distance(const std::vector<QPoint>& a, const std::vector<QPoint>& b) {
  int nearest = std::numeric_limits<int>::max();
  for (const QPoint& p : a) {
    // Chessboard distance, so a diagonal step counts 1: pixels (0,0) and (3,1) are 3 apart; the
    // result is the smallest over all pairs, or INT_MAX if either region is empty.
    for (const QPoint& q : b) nearest = std::min(nearest, std::max(std::abs(p.x() - q.x()), std::abs(p.y() - q.y())));
  }
  return nearest;
}

// A chain, not an "infinity" sign: one piece, two open links held apart by
// the link between them, at the sizes of menus and bars.
TEST_F(IconsTest, TheLinkPictureReadsAsAChain) {
  const QIcon link = platform::ProgramIcon("link");
  for (int size : {16, 24}) {
    const Regions regions = RegionsOf(link.pixmap(size, size).toImage());
    EXPECT_EQ(regions.pieces.size(), 1u) << size;
    ASSERT_EQ(regions.holes.size(), 2u) << size << ": two open links";
    // At least size / 4 pixels apart: 4 at 16 pixels, 6 at 24.
    EXPECT_GE(Distance(regions.holes[0], regions.holes[1]), size / 4) << size << ": the links do not touch";
  }
}

TEST_F(IconsTest, AThemeIconThatIsNotInstalledGivesWayToTheProgramsDrawing) {
  const QIcon icon = platform::ProgramIcon("undo", "no-such-theme-icon-anywhere");
  ASSERT_FALSE(icon.isNull());
  // An unknown theme name yields exactly the program's own undo picture.
  EXPECT_EQ(icon.pixmap(24, 24).toImage(), platform::ProgramIcon("undo").pixmap(24, 24).toImage());
  // A drawing name with no built-in picture gives a null icon.
  EXPECT_TRUE(platform::ProgramIcon("no_such_drawing").isNull());
}

TEST_F(IconsTest, AnInstalledThemeIconIsTakenForItsStandardAction) {
  // A desktop theme of one icon: a red square for "document-new".
  QTemporaryDir themes;
  ASSERT_TRUE(QDir(themes.path()).mkpath("plain/24x24/actions"));
  QFile index(themes.filePath("plain/index.theme"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=plain\nDirectories=24x24/actions\n\n[24x24/actions]\nSize=24\nType=Fixed\n");
  index.close();
  QImage red(24, 24, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(themes.filePath("plain/24x24/actions/document-new.png")));
  // The global theme settings are saved and put back right after the pictures are taken, so later
  // tests see the originals.
  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString theme = QIcon::themeName();
  QIcon::setThemeSearchPaths({themes.path()});
  QIcon::setThemeName("plain");

  // "document-new" is in the temporary theme; "document-open" is not.
  const QImage shown = platform::ProgramIcon("new", "document-new").pixmap(24, 24).toImage();
  const QImage own = platform::ProgramIcon("new", "document-open").pixmap(24, 24).toImage();
  QIcon::setThemeName(theme);
  QIcon::setThemeSearchPaths(searchPaths);
  // The centre pixel shows the theme's red square.
  EXPECT_EQ(QColor(shown.pixel(12, 12)), QColor(Qt::red));
  EXPECT_EQ(own, platform::ProgramIcon("new").pixmap(24, 24).toImage()) << "not in the theme: the program's own";
}

}  // namespace
