/*
 * Splits a document window into pages for printing. beginPrinting derives the lines per page and
 * the page count from the page size and the window's print line metrics. printPage then paints
 * each page through the window and marks a piece on the pace.
 */
#include "shell/commands/printout.h"

#include <algorithm>

#include "editor/window/tamrix_window.h"

int LinesPerPageOf(int pageHeight, int lineHeight) {
  // A zero or negative height of either kind gives one line per page.
  if (lineHeight < 1 || pageHeight < 1) return 1;
  return std::max(1, pageHeight / lineHeight);
}

// For example, 120 lines at 60 per page give 120 / 60 + 1 = 3 pages; a negative line count counts
// as 0, giving 1 page.
int PageCountOf(int lines, int linesPerPage) { return std::max(0, lines) / std::max(1, linesPerPage) + 1; }

int APXPrintOut::beginPrinting(platform::Size pageSize) {
  LinesPerPage = LinesPerPageOf(pageSize.height, Window.PrintLineHeight());
  PageCount = PageCountOf(Window.PrintLineCount(), LinesPerPage);
  PageWidth = pageSize.width;
  return PageCount;
}

void APXPrintOut::printPage(platform::DeviceContext& dc, int page) {
  Window.PaintPage(dc, page, LinesPerPage, PageWidth, pace_);
  pace_.Piece();
}
