/*
 * Fits a printer sheet into the preview: sheetPlace keeps the paper's proportions inside an area
 * less its margins, and printableShown scales the printable area by the same factor. Paper sizes
 * below one point count as one, so nothing divides by zero.
 */
#include "platform/print/preview_sheet.h"

#include <algorithm>
#include <cmath>

namespace platform {

Sheet sheetOf(const QPageLayout& layout) {
  return {layout.fullRect(QPageLayout::Point).size(), layout.paintRect(QPageLayout::Point)};
}

QRect sheetPlace(QSize area, QSizeF paper, int margin) {
  const double across = std::max(1.0, paper.width());
  const double down = std::max(1.0, paper.height());
  // The room inside the margins: where it is wider than the sheet, the height decides.
  double width = area.width() - 2.0 * margin;
  double height = area.height() - 2.0 * margin;
  // Compares the two aspect ratios without dividing: room 400 by 300 against A4 595 by 842 gives
  // 178500 < 336800, so the height decides and the width is about 212.
  if (height * across < width * down) {
    width = height * across / down;
  } else {
    height = width * down / across;
  }
  // Each side is at least one pixel, even when the margins leave no room.
  return {margin, margin, std::max(1, static_cast<int>(std::lround(width))),
          std::max(1, static_cast<int>(std::lround(height)))};
}

QRectF printableShown(const Sheet& sheet, QSizeF shown) {
  // The smaller ratio keeps the whole sheet inside the shown size.
  const double scale = std::min(shown.width() / std::max(1.0, sheet.paper.width()),
                                shown.height() / std::max(1.0, sheet.paper.height()));
  const QRectF& printable = sheet.printable;
  return {printable.x() * scale, printable.y() * scale, printable.width() * scale, printable.height() * scale};
}

}  // namespace platform
