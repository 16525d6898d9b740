#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPageLayout>
#include <QPointer>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/window/tamrix_window.h"
#include "platform/paint/font.h"
#include "platform/windows/mdi_frame.h"
#include "platform/print/printer.h"
#include "platform/print/printer_qt.h"
#include "progress/work_progress.h"
#include "at_every_watch.h"
#include "resources/command_ids.h"
#include "running_app.h"
#include "shell/commands/printout.h"

namespace {

TEST(PageCount, IsTheLinesOverTheLinesPerPagePlusOne) {
  struct Case {
    int lines;
    int linesPerPage;
    int pages;
  };
  for (const Case& c : std::vector<Case>{{0, 60, 1}, {1, 60, 1}, {59, 60, 1}, {60, 60, 2}, {61, 60, 2},
                                         {120, 60, 3}, {130, 60, 3}, {5, 1, 6}, {5, 0, 6}}) {
    EXPECT_EQ(PageCountOf(c.lines, c.linesPerPage), c.pages) << c.lines << " / " << c.linesPerPage;
  }
}

// A page holds whole lines only: the last line's full height stays on the page.
TEST(PageCount, LinesPerPageRoundDownAndAreAtLeastOne) {
  EXPECT_EQ(LinesPerPageOf(100, 16), 6);   // 6.25
  EXPECT_EQ(LinesPerPageOf(104, 16), 6);   // 6.5
  EXPECT_EQ(LinesPerPageOf(111, 16), 6);   // 6.94
  EXPECT_EQ(LinesPerPageOf(112, 16), 7);
  EXPECT_EQ(LinesPerPageOf(960, 16), 60);
  EXPECT_EQ(LinesPerPageOf(7, 16), 1) << "a page shorter than a line";
  EXPECT_EQ(LinesPerPageOf(0, 16), 1);
  EXPECT_EQ(LinesPerPageOf(1000, 0), 1);
}

std::string Command(const std::string& line) {
  std::string out;
  if (FILE* pipe = popen(line.c_str(), "r")) {
    std::array<char, 4096> chunk{};
    while (std::size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), n);
    pclose(pipe);
  }
  return out;
}

std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::erase(line, '\f');
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The lines a page of the printer holds in the display font of a new document.
int LinesPerPrinterPage(platform::Printer& printer) {
  const platform::TextMetrics metrics = platform::Font(editor::DefaultDisplayFont()).metrics();
  return LinesPerPageOf(printer.pageSizeInScreenPixels().height, metrics.height + metrics.externalLeading);
}

// Accepts the print dialog as a user does who types the file to print to.
void AcceptPrintingTo(QDialog* dialog, const std::string& file) {
  if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
    name->setText(QString::fromStdString(std::filesystem::absolute(file).string()));
  }
  dialog->accept();
}

// A document of the lines "line 1" to "line n" (or another stem before the numbers).
std::vector<std::string> OpenNumberedDocument(RunningApp& running, int n, const std::string& stem = "line ") {
  std::vector<std::string> lines;
  std::string text;
  for (int i = 1; i <= n; ++i) {
    lines.push_back(stem + std::to_string(i));
    text += lines.back() + "\r\n";
  }
  text.resize(text.size() - 2);
  RunningApp::writeFile("doc.txt", text);
  running.app().OpenDocument("doc.txt");
  running.settle();
  return lines;
}

// A document of three printer pages: its print run has a watch after each, so that a Stop at the first
// comes on the run's way.
void OpenThreePageDocument(RunningApp& running) {
  OpenNumberedDocument(running, 3 * LinesPerPrinterPage(running.app().ThePrinter()));
}

TEST(Printing, AThreePageDocumentPrintsToAPdfFileOfThreePagesHoldingItsLines) {
  RunningApp running;
  platform::Printer& printer = running.app().ThePrinter();
  const int perPage = LinesPerPrinterPage(printer);
  ASSERT_GT(perPage, 10);
  const std::vector<std::string> lines = OpenNumberedDocument(running, 2 * perPage + 3);
  editor::tamrixWindow* window = ActiveDocument(running);
  ASSERT_NE(window, nullptr);

  APXPrintOut printout(*window);
  ASSERT_TRUE(printer.printToPdf(printout, "doc.txt", "doc.pdf"));
  EXPECT_EQ(printout.LinesPerPage, perPage);
  EXPECT_EQ(printout.PageCount, 3);
  EXPECT_NE(Command("pdfinfo doc.pdf").find("Pages:           3"), std::string::npos) << Command("pdfinfo doc.pdf");
  EXPECT_EQ(NonEmptyLines(Command("pdftotext -layout doc.pdf -")), lines);
  // Each page break falls after a full page of lines.
  const std::string secondPage = Command("pdftotext -f 2 -l 2 doc.pdf -");
  EXPECT_EQ(NonEmptyLines(secondPage).front(), "line " + std::to_string(perPage + 1));
}

// The sheets printed in the tests: paper and margins.
struct Sheet {
  const char* name;
  QPageSize::PageSizeId paper;
  std::optional<double> marginMillimetres;  // none: the printer's default margins
};
const Sheet kSheets[] = {{"A4", QPageSize::A4, std::nullopt},
                         {"A4, 20 mm", QPageSize::A4, 20.0},
                         {"Letter", QPageSize::Letter, std::nullopt},
                         {"Letter, 20 mm", QPageSize::Letter, 20.0}};

// Prints on the sheet a document of two full pages and a few lines more, whose lines carry the stem;
// returns the lines a page holds.
int OpenTwoFullPagesOn(RunningApp& running, const Sheet& sheet, const std::string& stem) {
  QPrinter& device = running.app().ThePrinter().impl().printer;
  device.setPageSize(QPageSize(sheet.paper));
  if (sheet.marginMillimetres) {
    const double m = *sheet.marginMillimetres;
    device.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
  }
  const int perPage = LinesPerPrinterPage(running.app().ThePrinter());
  OpenNumberedDocument(running, 2 * perPage + 3, stem);
  return perPage;
}

// Per page of a PDF file, the lowest bottom of the boxes of its words, in points from the top.
std::vector<double> LowestWordBottoms(const std::string& pdf) {
  std::vector<double> bottoms;
  std::istringstream in(Command("pdftotext -bbox " + pdf + " -"));
  for (std::string line; std::getline(in, line);) {
    if (line.find("<page ") != std::string::npos) bottoms.push_back(0.0);
    const std::size_t at = line.find("yMax=\"");
    if (at == std::string::npos || bottoms.empty()) continue;
    bottoms.back() = std::max(bottoms.back(), std::stod(line.substr(at + 6)));
  }
  return bottoms;
}

// A page holds only whole lines: the last line of every full page ends
// inside the printable area, on A4 and Letter, at the default margins and
// at 20 mm.
TEST(Printing, TheLastLineOfEveryPageEndsInsideThePrintableArea) {
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.name);
    RunningApp running;
    platform::Printer& printer = running.app().ThePrinter();
    OpenTwoFullPagesOn(running, sheet, "line ");
    APXPrintOut printout(*ActiveDocument(running));
    ASSERT_TRUE(printer.printToPdf(printout, "doc.txt", "doc.pdf"));
    const double printableBottom = printer.impl().printer.pageLayout().paintRect(QPageLayout::Point).bottom();
    const std::vector<double> bottoms = LowestWordBottoms("doc.pdf");
    ASSERT_EQ(bottoms.size(), 3u);
    for (int page = 0; page < 2; ++page) {
      EXPECT_LE(bottoms[page], printableBottom) << "page " << page + 1;
      EXPECT_GT(bottoms[page], printableBottom - 3 * 12.0) << "page " << page + 1 << " is full";
    }
  }
}

TEST(Printing, APdfFileThatCannotBeWrittenFailsAndLeavesNoFile) {
  RunningApp running;
  OpenNumberedDocument(running, 3);
  APXPrintOut printout(*ActiveDocument(running));
  EXPECT_FALSE(running.app().ThePrinter().printToPdf(printout, "doc.txt", "no/such/dir/doc.pdf"));
  EXPECT_FALSE(std::filesystem::exists("no/such/dir/doc.pdf"));
}

// Paints the pages of a printout and stops the run at a page.
class StoppingAtPage : public platform::Printout {
 public:
  StoppingAtPage(platform::Printout& pages, int stopPage) : pages_(pages), stopPage_(stopPage) {}
  int beginPrinting(platform::Size pageSize) override { return pages_.beginPrinting(pageSize); }
  void printPage(platform::DeviceContext& dc, int page) override {
    if (page == stopPage_) throw progress::WorkStopped{};
    pages_.printPage(dc, page);
  }

 private:
  platform::Printout& pages_;
  int stopPage_;
};

// A print run stopped on its way leaves no file that passes for the document.
TEST(Printing, APrintRunStoppedOnItsWayLeavesNoFile) {
  RunningApp running;
  platform::Printer& printer = running.app().ThePrinter();
  OpenNumberedDocument(running, 3 * LinesPerPrinterPage(printer));
  APXPrintOut printout(*ActiveDocument(running));
  StoppingAtPage stopping(printout, 2);
  RunningApp::writeFile("doc.pdf", "an older file");
  EXPECT_THROW(printer.printToPdf(stopping, "doc.txt", "doc.pdf"), progress::WorkStopped);
  EXPECT_FALSE(std::filesystem::exists("doc.pdf"));
  EXPECT_TRUE(printer.printToPdf(printout, "doc.txt", "doc.pdf")) << "the printer prints again";
  EXPECT_NE(Command("pdfinfo doc.pdf").find("Pages:           4"), std::string::npos);
}

// File/Print of a long document shows its progress page by page; Stop ends
// the run and removes the file printed to.
TEST(Printing, ALongPrintRunShowsItsProgressAndStopRemovesItsFile) {
  RunningApp running;
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  OpenThreePageDocument(running);
  std::vector<std::string> seen;
  bool printingToTheFile = false;
  const AtEveryWatch stopAtTheFirstPage([&](QDialog* progress) {
    seen.push_back(progress->findChild<QLabel*>()->text().toStdString());
    printingToTheFile = std::filesystem::exists("long.pdf");
    ClickStop(progress);
  });
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.push_back(ReadAndAnswer(box, QMessageBox::Ok).text);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        seen.push_back("print dialog");
        AcceptPrintingTo(dialog, "long.pdf");
      }
    }
  });
  driver.start(5);
  running.frame().sendCommand(cmd::kFilePrint);
  driver.stop();
  EXPECT_EQ(seen, (std::vector<std::string>{"print dialog", "File > Print...", "Stopped."}));
  EXPECT_TRUE(printingToTheFile);
  EXPECT_FALSE(std::filesystem::exists("long.pdf"));
}

TEST(Printing, APageMeasuresInScreenPixelsToTheNearestPixel) {
  RunningApp running;
  platform::Printer& printer = running.app().ThePrinter();
  QPrinter& device = printer.impl().printer;
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const double across = std::round(screen->logicalDotsPerInchX()) / device.resolution();
  const double down = std::round(screen->logicalDotsPerInchY()) / device.resolution();
  for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter, QPageSize::A5, QPageSize::Legal}) {
    device.setPageSize(QPageSize(size));
    const platform::Size pixels = printer.pageSizeInDevicePixels();
    const platform::Size page = printer.pageSizeInScreenPixels();
    EXPECT_EQ(page.width, std::lround(pixels.width * across)) << size;
    EXPECT_EQ(page.height, std::lround(pixels.height * down)) << size;
  }
}

TEST(Printing, ThePrintCommandsFollowTheActiveDocument) {
  RunningApp running;
  EXPECT_FALSE(running.frame().commandEnabled(cmd::kFilePrint));
  running.choose("File", "New");
  ASSERT_TRUE(running.app().ThePrinter().usable()) << "printing to a PDF file when no printer is installed";
  for (int id : {cmd::kFilePrint, cmd::kFilePrintSetup, cmd::kFilePrintPreview}) {
    EXPECT_TRUE(running.frame().commandEnabled(id)) << id;
  }
}

// Clicks the preview's button of the id and returns the page text after it.
std::string Click(QWidget* preview, int id) {
  auto* button = preview->findChild<QAbstractButton*>(QStringLiteral("button-%1").arg(id));
  EXPECT_NE(button, nullptr) << id;
  if (button != nullptr) button->click();
  QApplication::processEvents();
  return preview->findChild<QLabel*>(QStringLiteral("control-24504"))->text().toStdString();
}

bool Enabled(QWidget* preview, int id) {
  auto* button = preview->findChild<QAbstractButton*>(QStringLiteral("button-%1").arg(id));
  return button != nullptr && button->isEnabled();
}

TEST(PrintPreview, StepsThroughThePagesOneOrTwoAtATimeWithTheMainWindowDisabled) {
  RunningApp running;
  const int perPage = LinesPerPrinterPage(running.app().ThePrinter());
  OpenNumberedDocument(running, 4 * perPage + 1);  // 5 pages
  std::vector<std::string> texts;
  bool mainDisabled = false;
  int printing = 0;
  bool twoUpAllowed = false;
  WhenModalAppears(
      [&](QWidget* preview) {
        mainDisabled = !running.window()->isEnabled();
        printing = running.app().Printing;
        twoUpAllowed = Enabled(preview, 24503);
        texts.push_back(preview->findChild<QLabel*>(QStringLiteral("control-24504"))->text().toStdString());
        EXPECT_FALSE(Enabled(preview, 24500)) << "no page before the first";
        texts.push_back(Click(preview, 24501));  // Next
        texts.push_back(Click(preview, 24503));  // two pages
        texts.push_back(Click(preview, 24501));
        texts.push_back(Click(preview, 24501));
        texts.push_back(Click(preview, 24501));  // at the end already
        EXPECT_FALSE(Enabled(preview, 24501));
        texts.push_back(Click(preview, 24500));  // Previous
        texts.push_back(Click(preview, 24502));  // one page
        texts.push_back(Click(preview, 24501));
        texts.push_back(Click(preview, 24501));
        texts.push_back(Click(preview, 24503));  // two pages at the last page
        Click(preview, 24505);                   // Done
      },
      [&] { running.frame().sendCommand(cmd::kFilePrintPreview); });
  EXPECT_TRUE(mainDisabled);
  EXPECT_EQ(printing, 1);
  EXPECT_TRUE(twoUpAllowed) << "upright pages";
  EXPECT_EQ(texts, (std::vector<std::string>{"Page 1", "Page 2", "Page 2 - 3", "Page 3 - 4", "Page 4 - 5",
                                             "Page 4 - 5", "Page 3 - 4", "Page 3", "Page 4", "Page 5",
                                             "Page 4 - 5"}));
  EXPECT_TRUE(running.window()->isEnabled());
  EXPECT_EQ(running.app().Printing, 0);
}

TEST(PrintPreview, AOnePageDocumentShowsPageOneBesideAnEmptyPageAndPrintLeavesThePreviewOpen) {
  RunningApp running;
  OpenNumberedDocument(running, 3);
  std::vector<std::string> texts;
  bool printDialogShown = false;
  bool previewStaysAfterPrint = false;
  WhenModalAppears(
      [&](QWidget* preview) {
        EXPECT_FALSE(Enabled(preview, 24500));
        EXPECT_FALSE(Enabled(preview, 24501));
        EXPECT_TRUE(Enabled(preview, 24337)) << "Print";
        texts.push_back(Click(preview, 24503));
        EXPECT_FALSE(Enabled(preview, 24501));
        // Print opens the print dialog over the preview; the preview stays open after it.
        QTimer printDialog;
        QObject::connect(&printDialog, &QTimer::timeout, [&] {
          auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (dialog == nullptr || dialog == preview) return;
          printDialogShown = true;
          dialog->reject();
        });
        printDialog.start(5);
        Click(preview, 24337);
        previewStaysAfterPrint = preview->isVisible();
        Click(preview, 24505);
      },
      [&] { running.frame().sendCommand(cmd::kFilePrintPreview); });
  EXPECT_TRUE(printDialogShown);
  EXPECT_TRUE(previewStaysAfterPrint);
  EXPECT_EQ(texts, std::vector<std::string>{"Page 1"});
  EXPECT_EQ(running.documentTitles().size(), 1u);
}

// The rows of a picture that hold ink (dark pixels) within the columns, as
// runs of consecutive rows: one run per line of text.
std::vector<std::pair<int, int>> InkedRowRuns(const QImage& picture, int left, int right) {
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < picture.height(); ++y) {
    bool ink = false;
    for (int x = std::max(0, left); x < std::min(picture.width(), right) && !ink; ++x) {
      ink = qGray(picture.pixel(x, y)) < 128;
    }
    if (!ink) continue;
    if (!runs.empty() && runs.back().second == y - 1) {
      runs.back().second = y;
    } else {
      runs.emplace_back(y, y);
    }
  }
  return runs;
}

// The preview shows each sheet with its margins, and the last line of a full
// page whole, as tall as the first.
TEST(PrintPreview, ShowsEachSheetWithItsMarginsAndTheLastLineWhole) {
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.name);
    RunningApp running;
    // Capitals and descenders: a line's ink spans nearly its whole height.
    const int perPage = OpenTwoFullPagesOn(running, sheet, "Hgjpqy|");
    const QPageLayout layout = running.app().ThePrinter().impl().printer.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    QImage shown;
    WhenModalAppears(
        [&](QWidget* preview) {
          if (auto* page = preview->findChild<QWidget*>(QStringLiteral("preview-page-1"))) {
            // At about the screen's resolution, so that a line is many pixels high.
            page->resize(qRound(paper.width() * 4 / 3), qRound(paper.height() * 4 / 3));
            shown = page->grab().toImage();
          }
          Click(preview, 24505);
        },
        [&] { running.frame().sendCommand(cmd::kFilePrintPreview); });
    ASSERT_FALSE(shown.isNull());
    const double across = shown.width() / paper.width();
    const double down = shown.height() / paper.height();
    const int left = qCeil(printable.left() * across);
    const int right = qFloor(printable.right() * across);
    const int top = qCeil(printable.top() * down);
    const int bottom = qFloor(printable.bottom() * down);
    // Between the sheet's edge and the printable area: the margin, empty.
    EXPECT_TRUE(InkedRowRuns(shown.copy(2, 2, left - 4, shown.height() - 4), 0, left).empty()) << "the left margin";
    const std::vector<std::pair<int, int>> lines = InkedRowRuns(shown, left, right);
    ASSERT_EQ(static_cast<int>(lines.size()), perPage + 2) << "the sheet's top and bottom edges and the page's lines";
    EXPECT_GE(lines[1].first, top) << "the top margin shows";
    const auto height = [](const std::pair<int, int>& run) { return run.second - run.first; };
    EXPECT_EQ(height(lines[perPage]), height(lines[1])) << "the last line is whole";
    EXPECT_LE(lines[perPage].second, bottom);
  }
}

// The preview is a window of the main window: it goes where the main window
// goes, shows the whole sheet, and Escape ends it as Done does.
TEST(PrintPreview, FollowsTheMainWindowShowsTheWholeSheetAndEndsOnEscape) {
  RunningApp running;
  running.window()->resize(900, 800);  // wider than an upright sheet, yet not twice as wide as high
  OpenNumberedDocument(running, 3);
  bool ownedByMain = false;
  bool wholeSheet = false;
  bool doneNeeded = false;
  QPoint offsetBefore, offsetAfter;
  WhenModalAppears(
      [&](QWidget* preview) {
        ownedByMain = preview->isWindow() && preview->parentWidget() == running.window();
        if (auto* page = preview->findChild<QWidget*>(QStringLiteral("preview-page-1"))) {
          wholeSheet = page->parentWidget()->rect().contains(page->geometry());
        }
        offsetBefore = preview->geometry().topLeft() - running.window()->geometry().topLeft();
        running.window()->move(running.window()->pos() + QPoint(40, 30));
        running.settle();
        offsetAfter = preview->geometry().topLeft() - running.window()->geometry().topLeft();
        QTest::keyClick(preview, Qt::Key_Escape);
        // A preview that Escape left open is ended by Done.
        QTimer::singleShot(200, [still = QPointer<QWidget>(preview), &doneNeeded] {
          if (!still) return;
          doneNeeded = true;
          Click(still, 24505);
        });
      },
      [&] { running.frame().sendCommand(cmd::kFilePrintPreview); });
  EXPECT_TRUE(ownedByMain);
  EXPECT_TRUE(wholeSheet);
  EXPECT_EQ(offsetAfter, offsetBefore) << "it moved with the main window";
  EXPECT_FALSE(doneNeeded) << "Escape ended it";
  EXPECT_EQ(running.app().Printing, 0);
  EXPECT_TRUE(running.window()->isEnabled());
}

// In every shape of the main window, the preview's sheet has the proportions of the printer's page, upright
// or landscape, and shows whole.
TEST(PrintPreview, TheSheetHasThePrintersPageProportionsInEveryWindowSize) {
  RunningApp running;
  OpenNumberedDocument(running, 3);
  QPrinter& printer = running.app().ThePrinter().impl().printer;
  for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    printer.setPageOrientation(orientation);
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
    for (const QSize& size : {QSize(900, 800), QSize(700, 1000), QSize(1500, 600), QSize(480, 400)}) {
      SCOPED_TRACE(std::to_string(orientation) + ": " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()));
      running.window()->resize(size);
      running.settle();
      QRect sheet;
      QRect area;
      WhenModalAppears(
          [&](QWidget* preview) {
            if (auto* page = preview->findChild<QWidget*>(QStringLiteral("preview-page-1"))) {
              sheet = page->geometry();
              area = page->parentWidget()->rect();
            }
            Click(preview, 24505);
          },
          [&] { running.frame().sendCommand(cmd::kFilePrintPreview); });
      ASSERT_FALSE(sheet.isEmpty());
      EXPECT_LE(std::abs(sheet.width() - sheet.height() * paper.width() / paper.height()), 1.0)
          << sheet.width() << "x" << sheet.height() << " for " << paper.width() << "x" << paper.height();
      EXPECT_TRUE(area.contains(sheet));
    }
  }
}

// Shows the page whole as far as its window lets a user: where it lies in a scrolling area, scrolled to
// by the horizontal scroll bar that the area shows, a step at a time toward the page, as long as the bar
// moves. A bar the area does not show scrolls nothing, as no one can reach it.
bool ShownWholeOnceScrolledTo(QWidget* page) {
  const auto whole = [page] {
    QApplication::processEvents();
    return page->isVisible() && page->visibleRegion() == QRegion(page->rect());
  };
  for (QWidget* outer = page->parentWidget(); outer != nullptr && !whole(); outer = outer->parentWidget()) {
    auto* scroller = qobject_cast<QScrollArea*>(outer);
    if (scroller == nullptr) continue;
    QScrollBar* bar = scroller->horizontalScrollBar();
    while (bar->isVisible() && !whole()) {
      const bool leftOfTheView = page->mapTo(scroller->viewport(), QPoint(0, 0)).x() < 0;
      const int before = bar->value();
      bar->triggerAction(leftOfTheView ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
      if (bar->value() == before) break;
    }
  }
  return whole();
}

// In every shape of the main window, the two-page view shows each of its two sheets whole, the second
// scrolled to where the two do not fit side by side, and both at the size of one.
TEST(PrintPreview, EachSheetOfTheTwoPageViewCanBeSeenWholeInEveryWindowSize) {
  RunningApp running;
  OpenNumberedDocument(running, 3 * LinesPerPrinterPage(running.app().ThePrinter()));
  for (const QSize& size : {QSize(480, 700), QSize(400, 1000), QSize(900, 800), QSize(1500, 600)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    running.window()->resize(size);
    running.settle();
    std::vector<bool> shownWhole;
    std::vector<QSize> sizes;
    WhenModalAppears(
        [&](QWidget* preview) {
          Click(preview, 24503);  // two pages
          for (const char* name : {"preview-page-1", "preview-page-2", "preview-page-1"}) {
            QWidget* page = preview->findChild<QWidget*>(QString::fromLatin1(name));
            shownWhole.push_back(page != nullptr && ShownWholeOnceScrolledTo(page));
            sizes.push_back(page != nullptr ? page->size() : QSize());
          }
          Click(preview, 24505);
        },
        [&] { running.frame().sendCommand(cmd::kFilePrintPreview); });
    EXPECT_EQ(shownWhole, (std::vector<bool>{true, true, true})) << "page 1, page 2 and back to page 1";
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0], sizes[1]);
    EXPECT_FALSE(sizes[0].isEmpty());
  }
}

// Printing to a file proposes the document's name with ".pdf" in the current folder.
TEST(Printing, ThePrintDialogProposesTheDocumentsNameAsItsPdfFile) {
  RunningApp running;
  OpenNumberedDocument(running, 3);
  std::string proposed;
  WhenModalAppears(
      [&proposed](QWidget* dialog) {
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
          proposed = file->text().toStdString();
        }
        static_cast<QDialog*>(dialog)->reject();
      },
      [&] { running.frame().sendCommand(cmd::kFilePrint); });
  EXPECT_EQ(proposed, (std::filesystem::current_path() / "doc.pdf").string());
}

// Print from the preview of a long document: the progress window comes up
// above the preview and takes Stop; the preview stays open after it.
TEST(PrintPreview, ALongPrintFromThePreviewIsStoppedAboveIt) {
  RunningApp running;
  const ShowProgressAfter longCommand(ShowProgressAfter::kAtOnce);
  OpenThreePageDocument(running);
  std::vector<std::string> seen;
  QPointer<QWidget> preview;
  bool printClicked = false;
  bool previewOpenAfterTheStop = false;
  const AtEveryWatch stopAtTheFirstPage([&](QDialog* progress) {
    seen.push_back("progress");
    ClickStop(progress);
  });
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (ProgressWindow() != nullptr) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.push_back(ReadAndAnswer(box, QMessageBox::Ok).text);
      previewOpenAfterTheStop = preview && preview->isVisible();
      // Clicked from outside this tick: the preview's buttons run commands of their own.
      QTimer::singleShot(0, [&] { Click(preview, 24505); });
    } else if (modal != nullptr && modal->findChild<QAbstractButton*>(QStringLiteral("button-24337")) != nullptr) {
      preview = modal;
      if (!printClicked) QTimer::singleShot(0, [&] { Click(preview, 24337); });
      printClicked = true;
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      seen.push_back("print dialog");
      AcceptPrintingTo(dialog, "long.pdf");
    }
  });
  driver.start(5);
  running.frame().sendCommand(cmd::kFilePrintPreview);
  driver.stop();
  EXPECT_EQ(seen, (std::vector<std::string>{"print dialog", "progress", "Stopped."}));
  EXPECT_TRUE(previewOpenAfterTheStop);
  EXPECT_FALSE(std::filesystem::exists("long.pdf"));
}

TEST(PrintPreview, LandscapePagesOfferNoTwoPageView) {
  RunningApp running;
  running.app().ThePrinter().impl().printer.setPageOrientation(QPageLayout::Landscape);
  OpenNumberedDocument(running, 3);
  bool twoUpAllowed = true;
  std::string text;
  WhenModalAppears(
      [&](QWidget* preview) {
        twoUpAllowed = Enabled(preview, 24503);
        text = Click(preview, 24503);
        Click(preview, 24505);
      },
      [&] { running.frame().sendCommand(cmd::kFilePrintPreview); });
  EXPECT_FALSE(twoUpAllowed);
  EXPECT_EQ(text, "Page 1");
}

}  // namespace
