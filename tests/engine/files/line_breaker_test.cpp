/*
 * Checks how engine::PrintedVector lays out a vector under the line settings in the global
 * engineSettings. lineWidth and line2Start to line5Start decide where "\r\n\t" breaks go in the
 * echo form and the result form. Each case sets these globals, builds a PrintedVector with a fresh
 * LineBreaker, and compares both texts. The settings are shared by the whole program, so each test
 * copies them first and restores them at its end.
 */
#include "engine/files/line_breaker.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/settings.h"

namespace {

struct BreakerCase {
  const char* name;
  std::int32_t lineWidth;
  std::int32_t lineStarts[4];  // line2Start ... line5Start
  std::string vector;
  std::string echo;
  std::string result;
};

std::string digits(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + i % 10);
  return s;
}

// For example, linesOf(9, 4) gives "0123\r\n\t4567\r\n\t8".
std::string linesOf(int n, int width) {  // n digits, a break before every multiple of width
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i > 0 && i % width == 0) s += "\r\n\t";
    s += static_cast<char>('0' + i % 10);
  }
  return s;
}

// With width 0, the starts are break positions taken in sorted order: {2, 7, 4} breaks before 2, 4
// and 7. A positive width breaks every width characters counted from line2Start and ignores the
// other starts; width 4 from -1 breaks before 3 and 7. A break that falls at the vector's length
// appears only in the result form, as a trailing "\r\n\t". Stepping from INT_MIN by INT_MAX
// reaches -1 and then passes the vector's end, so no break falls inside it.
const BreakerCase kCases[] = {
    {"no breaks", -1, {-1, -1, -1, -1}, digits(10), digits(10), digits(10)},
    {"one break before 5", 0, {5, -1, -1, -1}, digits(10), "01234\r\n\t56789", "01234\r\n\t56789"},
    {"listed starts", 0, {2, 7, 4, -1}, digits(9), "01\r\n\t23\r\n\t456\r\n\t78", "01\r\n\t23\r\n\t456\r\n\t78"},
    {"a listed start at N breaks only the result line", 0, {6, -1, -1, -1}, digits(6), digits(6), digits(6) + "\r\n\t"},
    {"width 40 from 40", 40, {40, -1, -1, -1}, digits(160), linesOf(160, 40), linesOf(160, 40) + "\r\n\t"},
    {"width 4 from -1", 4, {-1, -1, -1, -1}, digits(9), "012\r\n\t3456\r\n\t78", "012\r\n\t3456\r\n\t78"},
    {"width ignores the further starts", 3, {1, 5, -1, -1}, digits(6), "0\r\n\t123\r\n\t45", "0\r\n\t123\r\n\t45"},
    {"extreme width and start", INT_MAX, {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, digits(5), digits(5), digits(5)},
    {"width 1 from the lowest start", 1, {INT_MIN, -1, -1, -1}, digits(3), "0\r\n\t1\r\n\t2", "0\r\n\t1\r\n\t2\r\n\t"},
};

TEST(LineBreaker, EchoAndResultFormsFollowTheSettings) {
  const EngineSettings saved = engineSettings;
  for (const BreakerCase& c : kCases) {
    SCOPED_TRACE(c.name);
    engineSettings.lineWidth = c.lineWidth;
    engineSettings.line2Start = c.lineStarts[0];
    engineSettings.line3Start = c.lineStarts[1];
    engineSettings.line4Start = c.lineStarts[2];
    engineSettings.line5Start = c.lineStarts[3];
    const engine::PrintedVector printed(c.vector, engine::LineBreaker());
    EXPECT_EQ(printed.echoText(), c.echo);
    EXPECT_EQ(printed.resultText(), c.result);
  }
  // Restores the shared settings so later tests see them unchanged.
  engineSettings = saved;
}

TEST(PrintedVector, SettingAPositionChangesOnlyThatCharacter) {
  const EngineSettings saved = engineSettings;
  engineSettings.lineWidth = 0;
  engineSettings.line2Start = 3;
  engine::PrintedVector printed("01x0x1", engine::LineBreaker());
  // After these two sets the vector reads "011001". With line2Start 3, the result form breaks
  // before index 3.
  printed.set(2, '1');
  printed.set(4, '0');
  EXPECT_EQ(printed.at(2), '1');
  EXPECT_EQ(printed.resultText(), "011\r\n\t001");
  engineSettings = saved;
}

}  // namespace
