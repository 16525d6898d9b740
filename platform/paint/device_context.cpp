/*
 * Implements DeviceContext on a QPainter, or with no painter for measuring only. Text is handled
 * one byte at a time, using the selected Font's per-byte advances and glyph indexes. The width
 * queries and drawRun share nextTabStop and defaultTabDistance, so positions that are measured and
 * positions that are drawn follow the same tab rules. The font and colours set on the context live
 * in Impl and are read by every later draw call. When there is no painter, drawRun only computes
 * the advance.
 */
#include "platform/paint/device_context.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPalette>

#include "platform/paint/device_context_qt.h"
#include "platform/paint/font_qt.h"

namespace platform {
namespace {

Color fromQColor(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

// The pixel where a tab at x lands, tab positions counted from origin.
int nextTabStop(int x, int origin, const TabStops& stops, int defaultDistance) {
  const int offset = x - origin;
  // Two or more stops are absolute positions from origin, and the first one past the offset wins;
  // a single stop is handled below as a repeating interval.
  for (std::size_t i = 0; stops.size() > 1 && i < stops.size(); ++i) {
    if (stops[i] > offset) return origin + stops[i];
  }
  // Past the last of several stops, the last stop becomes the interval. Example: stops {10, 50} at
  // offset 60 land on 100. Likewise stops {32} at offset 40 give (40/32+1)*32 = 64.
  int distance = stops.empty() ? defaultDistance : stops.back();
  // A non-positive interval is raised to 1 so the division below never divides by zero.
  if (distance <= 0) distance = 1;
  return origin + (offset / distance + 1) * distance;
}

// Eight average characters, and at least eight pixels when the average width is zero.
int defaultTabDistance(const Font& font) { return 8 * std::max(1, font.metrics().averageCharWidth); }

int plainWidth(const Font& font, std::string_view text) {
  int width = 0;
  for (char c : text) width += font.charWidth(static_cast<unsigned char>(c));
  return width;
}

}  // namespace

bool tabsFollowShift(const TabStops& stops, int shift) {
  // True when moving text by shift keeps it on the same tab grid. Example: stops {32} with shift
  // 64 is true, and with shift 40 it is false; lists of several stops are true only for shift 0.
  return shift == 0 || (stops.size() == 1 && stops[0] > 0 && shift % stops[0] == 0);
}

QColor toQColor(Color color) { return QColor(color.red, color.green, color.blue); }

Color systemColor(SystemColor which) {
  const QPalette palette = QApplication::palette();
  switch (which) {
    case SystemColor::WindowText: return fromQColor(palette.color(QPalette::Text));
    case SystemColor::Window: return fromQColor(palette.color(QPalette::Base));
    case SystemColor::HighlightText: return fromQColor(palette.color(QPalette::HighlightedText));
    case SystemColor::Highlight: return fromQColor(palette.color(QPalette::Highlight));
    case SystemColor::AppWorkspace: return fromQColor(palette.color(QPalette::Mid));
  }
  // Not reached for any listed SystemColor; it returns a default Color.
  return {};
}

DeviceContext::DeviceContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DeviceContext::~DeviceContext() = default;
DeviceContext::DeviceContext(DeviceContext&&) noexcept = default;
DeviceContext& DeviceContext::operator=(DeviceContext&&) noexcept = default;

// This context has no painter, so drawing calls on it only measure.
DeviceContext DeviceContext::measuring(const Font& font) { return DeviceContext(std::make_unique<Impl>(font)); }

DeviceContext makeDeviceContext(QPainter& painter, DeviceKind kind, const Font& font) {
  auto impl = std::make_unique<DeviceContext::Impl>(font);
  impl->painter = &painter;
  impl->kind = kind;
  return DeviceContext(std::move(impl));
}

DeviceKind DeviceContext::kind() const { return impl_->kind; }

Font DeviceContext::selectFont(const Font& font) {
  // The previous font is returned so the caller can select it again afterwards.
  Font previous = impl_->font;
  impl_->font = font;
  return previous;
}

const Font& DeviceContext::font() const { return impl_->font; }

TextMetrics DeviceContext::textMetrics() const { return impl_->font.metrics(); }

void DeviceContext::setTextColor(Color color) { impl_->textColor = color; }

void DeviceContext::setBackgroundColor(Color color) { impl_->backgroundColor = color; }

int DeviceContext::textWidth(std::string_view text) const { return plainWidth(impl_->font, text); }

int DeviceContext::tabbedTextWidth(std::string_view text, const TabStops& stops) const {
  return tabbedTextAdvance(0, text, stops);
}

int DeviceContext::tabbedTextAdvance(int x, std::string_view text, const TabStops& stops) const {
  const Font& font = impl_->font;
  const int defaultDistance = defaultTabDistance(font);
  for (char c : text) {
    // Every tab here uses the stops counted from 0, whereas textOut draws a tab as an ordinary
    // glyph.
    x = c == '\t' ? nextTabStop(x, 0, stops, defaultDistance) : x + font.charWidth(static_cast<unsigned char>(c));
  }
  return x;
}

void DeviceContext::tabbedPrefixWidths(std::string_view text, const TabStops& stops, std::vector<int>& widths,
                                       int startX) const {
  const Font& font = impl_->font;
  const int defaultDistance = defaultTabDistance(font);
  // widths[i] is the x before byte i, so widths[0] is startX and widths[size] is the end of the
  // line.
  widths.assign(text.size() + 1, startX);
  int x = startX;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    x = c == '\t' ? nextTabStop(x, 0, stops, defaultDistance) : x + font.charWidth(static_cast<unsigned char>(c));
    widths[i + 1] = x;
  }
}

// Draws a run of text; with stops, tabs jump to the next stop counted from tabOrigin.
// The horizontal extent of the painter's device (and clip) in its logical units.
static std::pair<double, double> visibleSpan(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  // The device rectangle is mapped back through the inverse transform, giving the span in the
  // coordinates that drawRun positions use.
  QRectF area = painter.combinedTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
  if (painter.hasClipping()) area &= painter.clipBoundingRect();
  return {area.left(), area.right()};
}

static int drawRun(DeviceContext::Impl& dc, Point at, std::string_view text, const TabStops* stops, int tabOrigin) {
  const Font::Impl& font = dc.font.impl();
  const int defaultDistance = defaultTabDistance(dc.font);
  // Only the glyphs that can show are drawn (a long line is mostly outside); the width counts them all.
  const auto [left, right] = dc.painter != nullptr ? visibleSpan(*dc.painter) : std::pair<double, double>{0, -1};
  // One line height of slack keeps glyphs that overhang their advance at the visible edges.
  const int margin = font.metrics.height;
  QVector<quint32> glyphs;
  QVector<QPointF> positions;
  int x = at.x;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Without stops (textOut), a tab takes its own glyph and advance like any other byte.
    if (c == '\t' && stops != nullptr) {
      x = nextTabStop(x, tabOrigin, *stops, defaultDistance);
      continue;
    }
    if (x + font.advances[byte] + margin >= left && x - margin <= right) {
      glyphs.push_back(font.glyphs[byte]);
      positions.push_back(QPointF(x, at.y + font.metrics.ascent));
    }
    x += font.advances[byte];
  }
  // An empty or zero-width run fills nothing. The background covers the whole run, tab gaps
  // included.
  if (dc.painter != nullptr && x > at.x) {
    dc.painter->fillRect(QRect(at.x, at.y, x - at.x, font.metrics.height), toQColor(dc.backgroundColor));
    // With no valid raw font the background is still filled, but no glyphs are drawn.
    if (!glyphs.isEmpty() && font.raw.isValid()) {
      QGlyphRun run;
      run.setRawFont(font.raw);
      run.setGlyphIndexes(glyphs);
      run.setPositions(positions);
      run.setUnderline(font.spec.underline);
      run.setStrikeOut(font.spec.strikeOut);
      dc.painter->setPen(toQColor(dc.textColor));
      // Positions are already absolute, so the run is drawn at origin (0, 0).
      dc.painter->drawGlyphRun(QPointF(0, 0), run);
    }
  }
  // The advance counts every byte, including glyphs that were skipped as off screen.
  return x - at.x;
}

int DeviceContext::textOut(Point at, std::string_view text) { return drawRun(*impl_, at, text, nullptr, 0); }

int DeviceContext::tabbedTextOut(Point at, std::string_view text, const TabStops& stops, int tabOrigin) {
  return drawRun(*impl_, at, text, &stops, tabOrigin);
}

void DeviceContext::fillRect(const Rect& rect, Color color) {
  // Empty rectangles are skipped, and so is everything when there is no painter.
  if (impl_->painter != nullptr && !rect.isEmpty()) {
    impl_->painter->fillRect(QRect(rect.left, rect.top, rect.width(), rect.height()), toQColor(color));
  }
}

}  // namespace platform
