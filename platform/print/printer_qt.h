#pragma once

// Inside the window layer only: the toolkit's printer behind a Printer, and how a page is painted on any
// painter (a printer page or a preview page).
#include <QPainter>
#include <QPrinter>

#include "platform/print/printer.h"

namespace platform {

struct Printer::Impl {
  QPrinter printer{QPrinter::HighResolution};
};

// Paints page (from 1) of the printout with the painter mapped so that the page of pageSize screen pixels
// fills target; a page outside 1..pages is left empty.
void paintPrintoutPage(QPainter& painter, const QRectF& target, Size pageSize, Printout& printout, int page,
                       int pages, DeviceKind kind);

}  // namespace platform
