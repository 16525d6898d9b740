#pragma once

// Inside the window layer only: where a sheet of the printer shows in the print preview. The sheet keeps
// the proportions of the printer's page, measured in points (the printer's device pixels need not be
// square), and its margins scale with it, the same across and down.
#include <QPageLayout>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace platform {

// A sheet of the printer in points: the paper and, inside it, the printable area.
struct Sheet {
  QSizeF paper;
  QRectF printable;
};

Sheet sheetOf(const QPageLayout& layout);

// The sheet's place in an area of the preview: margin pixels from the area's left and top edges, and from
// its bottom edge where the room inside the margins is wider than the sheet, else from its right edge;
// the paper's own proportions to the nearest pixel.
QRect sheetPlace(QSize area, QSizeF paper, int margin);

// The printable area of the sheet drawn into a rectangle of the size at (0, 0), at one scale across and
// down.
QRectF printableShown(const Sheet& sheet, QSizeF shown);

}  // namespace platform
