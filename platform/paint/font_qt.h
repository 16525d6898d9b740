#pragma once

// Inside the window layer only: what a Font holds in the toolkit.
#include <QFont>
#include <QRawFont>
#include <array>

#include "platform/paint/font.h"

namespace platform {

struct Font::Impl {
  explicit Impl(const FontSpec& fontSpec);

  FontSpec spec;
  QFont qfont;
  QRawFont raw;
  TextMetrics metrics;
  std::array<int, 256> advances{};
  std::array<quint32, 256> glyphs{};
};

QFont toQFont(const FontSpec& spec);
FontSpec toFontSpec(const QFont& font);

}  // namespace platform
