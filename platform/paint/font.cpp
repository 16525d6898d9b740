/*
 * Builds the toolkit side of fonts: it turns a FontSpec into a QFont with kerning off and back
 * again, and fills each font's shared, immutable implementation once with its metrics, the advance
 * and the glyph index of all 256 Latin-1 codes, so measuring later is a table lookup.
 * Default-constructed fonts all share one implementation. Points and pixels convert at the primary
 * screen's vertical logical resolution, or 96 dots per inch without a screen.
 */
#include "platform/paint/font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/paint/font_qt.h"

namespace platform {

QFont toQFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(spec.face));
  // A height of zero or less becomes 1 pixel.
  font.setPixelSize(spec.pixelHeight > 0 ? spec.pixelHeight : 1);
  font.setWeight(static_cast<QFont::Weight>(spec.weight));
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeOut);
  // Widths are sums of character advances, as the program's text layout assumes.
  font.setKerning(false);
  return font;
}

FontSpec toFontSpec(const QFont& font) {
  FontSpec spec;
  spec.face = font.family().toStdString();
  // A QFont sized in points has no pixel size (pixelSize() is -1), so its points are converted: 10
  // points at 96 dpi is lround(13.33), 13 pixels.
  spec.pixelHeight = font.pixelSize() > 0 ? font.pixelSize() : pointsToScreenPixels(font.pointSizeF());
  spec.weight = font.weight();
  spec.italic = font.italic();
  spec.underline = font.underline();
  spec.strikeOut = font.strikeOut();
  return spec;
}

Font::Impl::Impl(const FontSpec& fontSpec) : spec(fontSpec), qfont(toQFont(fontSpec)) {
  raw = QRawFont::fromFont(qfont);
  const QFontMetrics fm(qfont);
  metrics.ascent = fm.ascent();
  metrics.descent = fm.descent();
  metrics.height = fm.ascent() + fm.descent();
  // A negative leading counts as none.
  metrics.externalLeading = fm.leading() > 0 ? fm.leading() : 0;
  metrics.averageCharWidth = fm.averageCharWidth();
  for (int c = 0; c < 256; ++c) {
    const QChar ch(static_cast<char16_t>(c));
    advances[c] = fm.horizontalAdvance(ch);
    int count = 1;
    quint32 glyph = 0;
    // Where the raw font is invalid or has no glyph, the entry stays 0 from the zeroed table.
    if (raw.isValid() && raw.glyphIndexesForChars(&ch, 1, &glyph, &count)) glyphs[c] = glyph;
  }
}

// One default font for all: building a font's tables is not cheap. Kept to the end of the process, past
// the toolkit's own teardown.
Font::Font() {
  static const auto* defaultImpl = new std::shared_ptr<const Impl>(std::make_shared<const Impl>(FontSpec{}));
  impl_ = *defaultImpl;
}

Font::Font(const FontSpec& spec) : impl_(std::make_shared<const Impl>(spec)) {}

const FontSpec& Font::spec() const { return impl_->spec; }

TextMetrics Font::metrics() const { return impl_->metrics; }

// An unsigned char is 0 to 255, so it always indexes inside the 256-entry table.
int Font::charWidth(unsigned char c) const { return impl_->advances[c]; }

namespace {

double screenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

// 12 points at 96 dpi: 12 * 96 / 72 = 16 pixels.
int pointsToScreenPixels(double points) { return static_cast<int>(std::lround(points * screenDpi() / 72.0)); }

double screenPixelsToPoints(int pixels) { return pixels * 72.0 / screenDpi(); }

}  // namespace platform
