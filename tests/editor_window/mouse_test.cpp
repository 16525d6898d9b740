/*
 * Tests how the editor window maps between pixel points and text positions, and the mouse handling
 * built on that. It covers column boundaries, tab stops, dragging, Shift extension, and
 * double-click word selection. At() turns a line and column into a point inside that character
 * through PosToPoint. Presses, moves and releases built from it therefore land on the intended
 * column whatever the font's widths.
 */
#include <QTest>

#include "editor_fixture.h"

namespace {

class MouseTest : public EditorWindowTest {
 protected:
  // A point just right of the place where the position's column begins, in its line's middle.
  QPoint At(int line, int column) {
    const platform::Point p = Window().PosToPoint(editor::EditPos(Doc().Lines(), line, column));
    // One pixel right keeps the point off the boundary with the previous column; half a line
    // height keeps it off the line's edges.
    return {p.x + 1, p.y + Window().LineHeight() / 2};
  }
};

TEST_F(MouseTest, PointsMapToTheNearestCharacterBoundary) {
  Open();
  SetText("abc");
  const platform::Font& font = Window().GetDisplayFont();
  const int a = font.charWidth('a');
  const int half = Window().CharWidth() / 2;
  struct Case {
    int x;
    int column;
  };
  // The cut between columns 0 and 1 lies at a - half: x = a - half still gives 0, one pixel more
  // gives 1, and 1000 is past the end of "abc", giving 3.
  const Case cases[] = {{0, 0}, {a - half, 0}, {a - half + 1, 1}, {1000, 3}};
  for (const Case& c : cases) EXPECT_EQ(Window().PointToPos({c.x, 1}).GetColumn(), c.column) << c.x;
  // Below the last line: the end of the text; above the client area: line 0.
  const editor::EditPos below = Window().PointToPos({0, 10 * Window().LineHeight()});
  EXPECT_EQ(below.GetColumn(), 3);
  EXPECT_EQ(Window().PointToPos({0, -5}).GetLine(), 0);
}

TEST_F(MouseTest, TabsLandOnStopsMeasuredWithThePaintingFont) {
  Open();
  SetText("a\tb");
  // A tab stop falls every four average character widths.
  const int stop = 4 * Window().CharWidth();
  EXPECT_EQ(Window().TabStops(), platform::TabStops{stop});
  // Positions use the painting font: after "a" comes a's own width, and after the tab comes the
  // stop.
  EXPECT_EQ(Window().PosToPoint(editor::EditPos(Doc().Lines(), 0, 1)).x, Window().GetDisplayFont().charWidth('a'));
  EXPECT_EQ(Window().PosToPoint(editor::EditPos(Doc().Lines(), 0, 2)).x, stop);
}

TEST_F(MouseTest, DraggingSelectsAndReleasePlacesTheCaret) {
  Open();
  SetText("hello world\nsecond line");
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(0, 2));
  QTest::mouseMove(Viewport(), At(1, 3));
  // The selection follows the mouse during the drag, before release.
  EXPECT_EQ(Doc().SelEnd().GetLine(), 1);
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(1, 3));
  EXPECT_EQ(Doc().SelStart().GetColumn(), 2);
  EXPECT_EQ(Doc().SelEnd().GetLine(), 1);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 3);
  EXPECT_EQ(status_.fields[1], "2:4");
}

TEST_F(MouseTest, BackwardDragThenShiftLeftExtendsAtTheStart) {
  Open();
  SetText("mmmmm wwwww");
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(0, 8));
  QTest::mouseMove(Viewport(), At(0, 4));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(0, 4));
  EXPECT_EQ(Doc().SelStart().GetColumn(), 4);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 8);
  // The drag ended at column 4, so Shift+Left moves that end to 3 while 8 stays.
  Press(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Doc().SelStart().GetColumn(), 3);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 8);
}

TEST_F(MouseTest, DraggingAboveTheWindowSelectsToTheStart) {
  Open();
  SetText("one\ntwo\nthree");
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(2, 3));
  QTest::mouseMove(Viewport(), QPoint(5, -10));
  EXPECT_EQ(Doc().SelEnd().GetLine(), 0);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 0);
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(5, -10));
  EXPECT_EQ(Doc().Caret().GetLine(), 0);
  EXPECT_EQ(Doc().SelStart().GetLine(), 0);
  EXPECT_EQ(Doc().SelEnd().GetLine(), 2);
}

TEST_F(MouseTest, DoubleClickSelectsTheWordBeforeTheCaret) {
  Open();
  SetText("hello world");
  // The press and release of a double click place the caret first.
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(0, 8));
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(0, 8));
  EXPECT_EQ(Doc().SelStart().GetColumn(), 6);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 11);
  EXPECT_EQ(Doc().Caret().GetColumn(), 11);
  // Right after the blank the word before it is taken.
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(0, 6));
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(0, 6));
  EXPECT_EQ(Doc().SelStart().GetColumn(), 0);
  EXPECT_EQ(Doc().SelEnd().GetColumn(), 5);
}

}  // namespace
