#include "shell/commands/print_commands.h"

#include "editor/window/tamrix_window.h"
#include "editor/window/work_boundaries.h"
#include "platform/windows/mdi_frame.h"
#include "platform/print/print_preview.h"
#include "resources/command_ids.h"
#include "shell/commands/printout.h"
#include "shell/app/tamrix_app.h"

namespace {

// The active child and its document window, or none.
struct ActiveDocument {
  platform::MdiChild* child = nullptr;
  editor::tamrixWindow* window = nullptr;
};

ActiveDocument ActiveDocumentOf(tamrixApp& app) {
  platform::MdiChild* child = app.MainWindow()->client().activeChild();
  if (child == nullptr) return {};
  return {child, dynamic_cast<editor::tamrixWindow*>(child->client())};
}

// Document windows paint printed pages while the counter is raised.
class PrintingRun {
 public:
  explicit PrintingRun(tamrixApp& app) : app_(app) { ++app_.Printing; }
  ~PrintingRun() { --app_.Printing; }
  PrintingRun(const PrintingRun&) = delete;
  PrintingRun& operator=(const PrintingRun&) = delete;

 private:
  tamrixApp& app_;
};

void CmFilePrint(tamrixApp& app) {
  app.RenewPrinterIfTheDefaultChanged();
  const ActiveDocument document = ActiveDocumentOf(app);
  if (document.window == nullptr) return;
  // Each line and each page a boundary of the run.
  APXPrintOut printout(*document.window, editor::WorkBoundaries());
  PrintingRun run(app);
  // The job is named after the document.
  app.ThePrinter().print(printout, document.child->title());
}

void CmFilePrintPreview(tamrixApp& app) {
  app.RenewPrinterIfTheDefaultChanged();
  const ActiveDocument document = ActiveDocumentOf(app);
  if (document.window == nullptr) return;
  APXPrintOut printout(*document.window);
  PrintingRun run(app);
  // Print is a command of its own: it shows its own progress and can be stopped.
  platform::MdiFrame& frame = *app.MainWindow();
  platform::runPrintPreview(frame, app.ThePrinter(), printout, [&frame] { frame.sendCommand(cmd::kFilePrint); });
}

}  // namespace

void AddPrintCommands(tamrixApp& app) {
  platform::MdiClient& client = app.MainWindow()->client();
  const auto cePrint = [&app] { return ActiveDocumentOf(app).window != nullptr && app.ThePrinter().usable(); };
  client.addCommand(cmd::kFilePrint, [&app] { CmFilePrint(app); }, cePrint);
  client.addCommand(
      cmd::kFilePrintSetup,
      [&app] {
        app.RenewPrinterIfTheDefaultChanged();
        app.ThePrinter().setup();
      },
      cePrint);
  client.addCommand(cmd::kFilePrintPreview, [&app] { CmFilePrintPreview(app); }, cePrint);
}
