#include "platform/print/printer.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QScreen>
#include <filesystem>
#include <system_error>

#include "platform/paint/device_context_qt.h"
#include "platform/dialogs/message_box.h"
#include "platform/print/printer_qt.h"
#include "platform/paint/text_qt.h"

namespace platform {
namespace {

Size screenDotsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {96, 96};
  return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())};
}

// A print run that stopped on its way (the user stopped it, memory ran out) leaves no file that passes for
// the whole document: the job is given up and a file printed to is removed (a plain file only).
void abandonPrinting(QPrinter& printer, QPainter& painter) {
  printer.abort();
  painter.end();
  if (printer.outputFileName().isEmpty()) return;
  std::error_code error;
  const std::filesystem::path file = printer.outputFileName().toStdString();
  if (std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::regular)
    std::filesystem::remove(file, error);
}

// Every page of the printout on the printer; false when painting could not start.
bool printPages(QPrinter& printer, Printout& printout, Size pageSize) {
  const int pages = printout.beginPrinting(pageSize);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect device = printer.pageLayout().paintRectPixels(printer.resolution());
  const QRectF target(0, 0, device.width(), device.height());
  try {
    for (int page = 1; page <= pages; ++page) {
      if (page > 1 && !printer.newPage()) return false;
      paintPrintoutPage(painter, target, pageSize, printout, page, pages, DeviceKind::Printer);
    }
  } catch (...) {
    abandonPrinting(printer, painter);
    throw;
  }
  return painter.end();
}

// The PDF file proposed for a document: its name without the extension, with ".pdf", in the current folder.
QString pdfFileFor(const std::string& title) {
  const QString name = QFileInfo(latin1ToQString(title)).completeBaseName();
  return QDir::current().absoluteFilePath((name.isEmpty() ? QStringLiteral("print") : name) + QStringLiteral(".pdf"));
}

}  // namespace

void paintPrintoutPage(QPainter& painter, const QRectF& target, Size pageSize, Printout& printout, int page,
                       int pages, DeviceKind kind) {
  if (page < 1 || page > pages || pageSize.width <= 0 || pageSize.height <= 0) return;
  painter.save();
  // Put back also when the printout stops the run on its way.
  const struct Restore {
    QPainter& painter;
    ~Restore() { painter.restore(); }
  } restore{painter};
  painter.setClipRect(target);
  painter.translate(target.topLeft());
  painter.scale(target.width() / pageSize.width, target.height() / pageSize.height);
  DeviceContext dc = makeDeviceContext(painter, kind);
  printout.printPage(dc, page);
}

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

Printer::Printer() : impl_(std::make_unique<Impl>()) {}
Printer::~Printer() = default;

bool Printer::usable() const { return impl_->printer.isValid(); }

bool Printer::print(Printout& printout, const std::string& title) {
  QPrinter& printer = impl_->printer;
  printer.setDocName(latin1ToQString(title));
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  // The whole document is printed: no page range, selection or current page to choose.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  // The toolkit's own dialog shows its range box whatever the options say.
  if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->setEnabled(false);
  // Printing to a file writes the document's name with ".pdf" into the current folder.
  if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(pdfFileFor(title));
  if (dialog.exec() != QDialog::Accepted) return false;
  printer.setPrintRange(QPrinter::AllPages);
  if (printPages(printer, printout, pageSizeInScreenPixels())) return true;
  showMessage(nullptr, "The document could not be printed.", "Print", MessageButtons::Ok, MessageIcon::Exclamation);
  return false;
}

bool Printer::printToPdf(Printout& printout, const std::string& title, const std::string& pdfPath) {
  QPrinter& printer = impl_->printer;
  const QPrinter::OutputFormat format = printer.outputFormat();
  const QString fileName = printer.outputFileName();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdfPath));
  printer.setDocName(latin1ToQString(title));
  const bool printed = printPages(printer, printout, pageSizeInScreenPixels());
  printer.setOutputFormat(format);
  printer.setOutputFileName(fileName);
  return printed;
}

void Printer::setup() {
  QPageSetupDialog dialog(&impl_->printer, QApplication::activeWindow());
  dialog.exec();
}

Size Printer::pageSizeInDevicePixels() const {
  const QRect page = impl_->printer.pageLayout().paintRectPixels(impl_->printer.resolution());
  return {page.width(), page.height()};
}

Size Printer::pageSizeInScreenPixels() const {
  // One unit of the page is one screen pixel, to the nearest pixel.
  const Size device = pageSizeInDevicePixels();
  const Size screen = screenDotsPerInch();
  const long long resolution = std::max(1, impl_->printer.resolution());
  const auto toScreen = [resolution](int pixels, int dotsPerInch) {
    return static_cast<int>((static_cast<long long>(pixels) * dotsPerInch + resolution / 2) / resolution);
  };
  return {toScreen(device.width, screen.width), toScreen(device.height, screen.height)};
}

}  // namespace platform
