#pragma once

#include "editor/model/work_pace.h"
#include "platform/print/printer.h"

namespace editor {
class tamrixWindow;
}

// The whole lines, each of the full lineHeight, that fit a page of pageHeight: at least 1, so that a tiny
// page or a huge font still prints one line a page.
int LinesPerPageOf(int pageHeight, int lineHeight);
// The pages of a text of lines: lines / linesPerPage + 1 (a full last page is followed by an empty one).
int PageCountOf(int lines, int linesPerPage);

// A document printed as the window shows it: its display font, a page of lines at a time. Its painting
// breaks at the pace after every line and every page (a print run's boundaries; the preview paints its
// pages without any).
class APXPrintOut : public platform::Printout {
 public:
  explicit APXPrintOut(editor::tamrixWindow& window, editor::WorkPace& pace = editor::Unpaced())
      : Window(window), pace_(pace) {}

  int beginPrinting(platform::Size pageSize) override;
  void printPage(platform::DeviceContext& dc, int page) override;

  editor::tamrixWindow& Window;
  int LinesPerPage = 1;
  int PageCount = 1;
  int PageWidth = 1;

 private:
  editor::WorkPace& pace_;
};
