#pragma once

#include <memory>
#include <string>

#include "platform/paint/device_context.h"
#include "platform/paint/geometry.h"

// Printing. A printout sizes its pages and paints them; pages are given in screen pixels (a page drawn at
// the screen's resolution), so fonts measure and draw on paper as they do in a window.
namespace platform {

class Printout {
 public:
  virtual ~Printout() = default;
  // Before pages are painted: the page's size in screen pixels; returns the number of pages.
  virtual int beginPrinting(Size pageSize) = 0;
  // Paints page (from 1) into a context whose units are screen pixels.
  virtual void printPage(DeviceContext& dc, int page) = 0;
};

// The name of the desktop's default printer; empty when none is installed.
std::string defaultPrinterName();

// The application's printer: the desktop's default printer, or a PDF file when none is installed.
class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // No error: a printer or printing to a PDF file is available.
  bool usable() const;
  // The print dialog (it offers no page range), then every page under the job's title; false when
  // cancelled or failed (a failure is said in a box).
  bool print(Printout& printout, const std::string& title);
  // Every page into a PDF file, without a dialog.
  bool printToPdf(Printout& printout, const std::string& title, const std::string& pdfPath);
  // The page set-up dialog.
  void setup();

  // The printable page in the printer's device pixels and in screen pixels.
  Size pageSizeInDevicePixels() const;
  Size pageSizeInScreenPixels() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
