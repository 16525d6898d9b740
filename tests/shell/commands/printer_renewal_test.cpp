/*
 * Tests that the print commands renew the application's printer object only when the desktop's
 * default printer changed or can't be read. A landscape orientation set on the object marks the
 * user's own set-up, which a renewed object lacks. SetUp swaps ReadDefaultPrinter for a lambda
 * that counts its reads and returns DefaultPrinter's name, then opens a new document so the print
 * commands can run. RunAndClose closes whatever the command opens, letting each command be driven
 * without a person present.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QTimer>
#include <optional>
#include <string>

#include "platform/print/printer.h"
#include "platform/print/printer_qt.h"
#include "platform/windows/mdi_frame.h"
#include "resources/command_ids.h"
#include "running_app.h"

namespace {

// The desktop's default printer, as the program reads it.
struct DefaultPrinter {
  // std::nullopt stands for a default that cannot be read, and tests set it to force renewal.
  std::optional<std::string> name = "office";
  // Counts calls, so a test can check that the default was asked for, or that it wasn't.
  int reads = 0;
};

// The program with a document open, reading the default printer from `desktop`.
class PrinterRenewal : public ::testing::Test {
 protected:
  void SetUp() override {
    running.app().ReadDefaultPrinter = [this] {
      ++desktop.reads;
      return desktop.name;
    };
    running.choose("File", "New");
  }

  // The printer object, made now if there is none, with a set-up of the user's own.
  platform::Printer* PrinterSetUpByTheUser() {
    // ThePrinter() makes the object when there is none, and landscape is the mark that
    // HasTheUsersSetUp looks for.
    running.app().ThePrinter().impl().printer.setPageOrientation(QPageLayout::Landscape);
    return running.app().Printer.get();
  }
  bool HasTheUsersSetUp() {
    return running.app().Printer->impl().printer.pageLayout().orientation() == QPageLayout::Landscape;
  }

  // Runs the command and closes the window it opens (a dialog, or the preview with its Done button).
  void RunAndClose(int command) {
    WhenModalAppears(
        [](QWidget* modal) {
          // The preview is closed through its Done button, and any other dialog is rejected.
          if (auto* done = modal->findChild<QAbstractButton*>(QStringLiteral("button-24505"))) return done->click();
          if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        },
        [&] { running.frame().sendCommand(command); });
  }

  // Declared before running, so it is built first and destroyed last, outliving the lambda that
  // running holds.
  DefaultPrinter desktop;
  RunningApp running;
};

TEST_F(PrinterRenewal, EachPrintCommandRenewsThePrinterOnlyWhenTheDefaultChangedOrCannotBeRead) {
  struct Case {
    const char* what;
    std::optional<std::string> defaultThen;
    bool renewed;
  };
  const Case cases[] = {
      {"an unchanged default keeps the object and its set-up", "office", false},
      {"a changed default renews it", "laser", true},
      {"a default that cannot be read renews it", std::nullopt, true},
  };
  for (int command : {cmd::kFilePrint, cmd::kFilePrintSetup, cmd::kFilePrintPreview}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", command " + std::to_string(command));
      // Each case starts over with a new object made while the default was "office". Only then
      // does the default change to the case's value.
      desktop.name = "office";
      running.app().Printer.reset();
      const platform::Printer* before = PrinterSetUpByTheUser();
      desktop.name = c.defaultThen;
      const int reads = desktop.reads;
      RunAndClose(command);
      EXPECT_GT(desktop.reads, reads) << "asked before the command";
      // Renewal is detected by the object's address changing, and losing the landscape set-up
      // confirms it.
      EXPECT_EQ(running.app().Printer.get() != before, c.renewed);
      EXPECT_EQ(HasTheUsersSetUp(), !c.renewed);
    }
  }
}

// After the renewal for "laser", the new object is tied to "laser". The second set-up, with the
// default unchanged, keeps it together with the landscape just set.
TEST_F(PrinterRenewal, TheRenewedObjectIsComparedWithTheDefaultItWasMadeFor) {
  PrinterSetUpByTheUser();
  desktop.name = "laser";
  RunAndClose(cmd::kFilePrintSetup);
  platform::Printer* renewed = PrinterSetUpByTheUser();
  RunAndClose(cmd::kFilePrintSetup);
  EXPECT_EQ(running.app().Printer.get(), renewed);
  EXPECT_TRUE(HasTheUsersSetUp());
}

// With no printer object there is nothing to compare, so the default is not read and no object is
// made.
TEST_F(PrinterRenewal, WithoutAPrinterObjectNothingIsAskedOrMade) {
  running.app().Printer.reset();
  desktop.reads = 0;
  running.app().RenewPrinterIfTheDefaultChanged();
  EXPECT_EQ(running.app().Printer, nullptr);
  EXPECT_EQ(desktop.reads, 0);
}

// The preview's Print runs the print command while the preview still pages through its printer.
TEST_F(PrinterRenewal, APrintFromThePreviewKeepsThePrinterThePreviewShows) {
  const platform::Printer* shown = PrinterSetUpByTheUser();
  const platform::Printer* printedWith = nullptr;
  WhenModalAppears(
      [&](QWidget* preview) {
        desktop.name = "laser";
        // The print dialog opens over the preview, inside the click.
        QTimer answer;
        // The print dialog runs its own loop inside the click, so a 10 ms timer polls for an
        // active modal other than the preview. It records the printer in use and rejects that
        // dialog.
        QObject::connect(&answer, &QTimer::timeout, [&] {
          auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (dialog == nullptr || dialog == preview) return;
          answer.stop();
          printedWith = running.app().Printer.get();
          dialog->reject();
        });
        answer.start(10);
        preview->findChild<QAbstractButton*>(QStringLiteral("button-24337"))->click();
        preview->findChild<QAbstractButton*>(QStringLiteral("button-24505"))->click();
      },
      [&] { running.frame().sendCommand(cmd::kFilePrintPreview); });
  // No renewal happened while the preview was open, even though the default had changed to
  // "laser".
  EXPECT_EQ(printedWith, shown);
  RunAndClose(cmd::kFilePrintSetup);
  EXPECT_NE(running.app().Printer.get(), shown) << "renewed once the preview has ended";
}

}  // namespace
