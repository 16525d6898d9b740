#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/window/tamrix_window.h"
#include "platform/paint/font.h"
#include "platform/windows/mdi_frame.h"
#include "platform/print/printer.h"
#include "platform/print/printer_qt.h"
#include "progress/work_progress.h"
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

TEST(PageCount, LinesPerPageRoundToTheNearestAndAreAtLeastOne) {
  EXPECT_EQ(LinesPerPageOf(100, 16), 6);   // 6.25
  EXPECT_EQ(LinesPerPageOf(104, 16), 7);   // 6.5
  EXPECT_EQ(LinesPerPageOf(960, 16), 60);
  EXPECT_EQ(LinesPerPageOf(7, 16), 1) << "a page shorter than half a line";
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

editor::tamrixWindow* ActiveDocument(RunningApp& running) {
  platform::MdiChild* child = running.frame().client().activeChild();
  return child != nullptr ? dynamic_cast<editor::tamrixWindow*>(child->client()) : nullptr;
}

// The lines a page of the printer holds in the display font of a new document.
int LinesPerPrinterPage(platform::Printer& printer) {
  const platform::TextMetrics metrics = platform::Font(editor::DefaultDisplayFont()).metrics();
  return LinesPerPageOf(printer.pageSizeInScreenPixels().height, metrics.height + metrics.externalLeading);
}

// A document of the lines "line 1" to "line n".
std::vector<std::string> OpenNumberedDocument(RunningApp& running, int n) {
  std::vector<std::string> lines;
  std::string text;
  for (int i = 1; i <= n; ++i) {
    lines.push_back("line " + std::to_string(i));
    text += lines.back() + "\r\n";
  }
  text.resize(text.size() - 2);
  RunningApp::writeFile("doc.txt", text);
  running.app().OpenDocument("doc.txt");
  running.settle();
  return lines;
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
  platform::Printer& printer = running.app().ThePrinter();
  OpenNumberedDocument(running, 1500 * LinesPerPrinterPage(printer));
  printer.impl().printer.setOutputFileName(QString::fromStdString(std::filesystem::absolute("long.pdf").string()));
  std::vector<std::string> seen;
  bool printingToTheFile = false;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.push_back(ReadAndAnswer(box, QMessageBox::Ok).text);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        seen.push_back("print dialog");
        dialog->accept();
      }
      return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* stop = window->isVisible() ? window->findChild<QPushButton*>() : nullptr;
      if (stop == nullptr || stop->text() != "Stop") continue;
      seen.push_back(window->findChild<QLabel*>()->text().toStdString());
      printingToTheFile = std::filesystem::exists("long.pdf");
      stop->click();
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
        QTimer::singleShot(50, [&] {
          QWidget* dialog = QApplication::activeModalWidget();
          printDialogShown = dialog != nullptr && dialog != preview;
          if (auto* shown = qobject_cast<QDialog*>(dialog)) shown->reject();
        });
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

// Print from the preview of a long document: the progress window comes up
// above the preview and takes Stop; the preview stays open after it.
TEST(PrintPreview, ALongPrintFromThePreviewIsStoppedAboveIt) {
  RunningApp running;
  platform::Printer& printer = running.app().ThePrinter();
  OpenNumberedDocument(running, 1500 * LinesPerPrinterPage(printer));
  printer.impl().printer.setOutputFileName(QString::fromStdString(std::filesystem::absolute("long.pdf").string()));
  std::vector<std::string> seen;
  QPointer<QWidget> preview;
  bool printClicked = false;
  bool previewOpenAfterTheStop = false;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* stop = window->isVisible() ? window->findChild<QPushButton*>() : nullptr;
      if (stop != nullptr && stop->text() == "Stop") {
        seen.push_back("progress");
        stop->click();
        return;
      }
    }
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
      dialog->accept();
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
