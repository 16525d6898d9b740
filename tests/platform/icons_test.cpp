/*
 * Checks ProgramIcon: each listed drawing is built in and renders at 16, 24 and 48 pixels with
 * more than 5% and fewer than 95% of its pixels drawn. A theme name that is not installed falls
 * back to the program's own drawing, and an unknown drawing name gives a null icon.
 */
#include "platform/icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <string>

#include "test_application.h"

namespace {

class IconsTest : public ::testing::Test {
 protected:
  void SetUp() override { testApplication(); }
};

// The share of a picture's pixels that are drawn (not transparent).
double DrawnShare(const QIcon& icon, int size) {
  const QImage picture = icon.pixmap(size, size).toImage();
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y) {
    // Any alpha above zero counts, so soft edges count as drawn.
    for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
  }
  // A null picture gives 0 instead of dividing 0 by 0.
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
      EXPECT_GT(share, 0.05) << name << " at " << size;
      // Above 95% the icon would be little more than a filled square.
      EXPECT_LT(share, 0.95) << name << " at " << size << ": a picture, not a filled square";
    }
  }
}

TEST_F(IconsTest, AThemeIconThatIsNotInstalledGivesWayToTheProgramsDrawing) {
  // The second argument is a theme icon name; here none is installed under it.
  const QIcon icon = platform::ProgramIcon("undo", "no-such-theme-icon-anywhere");
  ASSERT_FALSE(icon.isNull());
  // The images are compared pixel for pixel, so the fallback must be the very same drawing.
  EXPECT_EQ(icon.pixmap(24, 24).toImage(), platform::ProgramIcon("undo").pixmap(24, 24).toImage());
  EXPECT_TRUE(platform::ProgramIcon("no_such_drawing").isNull());
}

}  // namespace
