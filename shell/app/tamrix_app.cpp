/*
 * Implements the application object's life cycle and its user-interface services. The constructor
 * resets the engine settings and network and installs this object's services, keeping the previous
 * ones; the destructor tears the parts down and reinstalls those previous services. InitInstance
 * builds the main window and then routes every command through the command worker, which owns
 * failure handling. The printer is made lazily and is replaced when the desktop's default printer
 * changes between print commands.
 */
#include "shell/app/tamrix_app.h"

#include "engine/settings.h"
#include "engine/training/training.h"
#include "platform/dialogs/dialog.h"
#include "platform/windows/mdi_frame.h"
#include "platform/dialogs/message_box.h"

// services_ is given *this and the moved operations, and receives the message boxes and dialogs
// through the UserInterface overrides below.
tamrixApp::tamrixApp(int& argc, char** argv, DocumentFactory makeDocument, ServiceOperations operations)
    : platform::Application(argc, argv, kName),
      makeDocument_(std::move(makeDocument)),
      services_(*this, std::move(operations)) {
  engineSettings.symmetryType = 0;
  kv_ClearNetwork();
  // The returned previous services are what the destructor reinstalls.
  previousServices_ = InstallShellServices(&services_);
}

tamrixApp::~tamrixApp() {
  // work_ holds references to the frame and to this object, so it goes first; client_ holds a
  // reference into the frame's client, so it goes before frame_.
  work_.reset();
  client_.reset();
  frame_.reset();
  Printer.reset();
  messageFilter_.reset();
  InstallShellServices(previousServices_);
}

platform::Printer& tamrixApp::ThePrinter() {
  if (!Printer) {
    Printer = std::make_unique<platform::Printer>();
    // The default printer's name at creation is recorded for later comparison.
    printerMadeFor_ = ReadDefaultPrinter();
  }
  return *Printer;
}

// The desktop tells no program that its default printer changed, so each print command asks. The printout
// of a print run or preview keeps the printer it began with.
void tamrixApp::RenewPrinterIfTheDefaultChanged() {
  // With no printer object yet, ThePrinter will make a fresh one anyway. While Printing is above
  // zero, a running printout keeps its printer.
  if (!Printer || Printing > 0) return;
  const std::optional<std::string> current = ReadDefaultPrinter();
  if (current && current == printerMadeFor_ && Printer->usable()) return;
  // Example: the object was made for "A" and the default now reads "B", so it is replaced and
  // printerMadeFor_ becomes "B".
  Printer = std::make_unique<platform::Printer>();
  printerMadeFor_ = current;
}

void tamrixApp::InitInstance() {
  InitMainWindow();
  // CommandWork needs the frame, so InitMainWindow must run first.
  work_ = std::make_unique<CommandWork>(*frame_, *this);
  // Every command runs through the worker, which can put it under its progress window.
  frame_->setCommandRunner([this](int id, const std::function<bool()>& run) { return work_->Run(id, run); });
  frame_->setCommandFailureHandler([this](const std::string& text, bool outOfMemory) {
    // After a failed allocation only the command stops; any other exception ends the run with -1.
    if (outOfMemory) {
      ShowException(text);
    } else {
      EndWithException(text);
    }
  });
  // The one place where an engine operation that a command ran and that was
  // stopped (out of memory) is shown, whichever command it was.
  frame_->setCommandEpilogue([this] { services_.ReportStoppedEngine(); });
  // The window is shown before it accepts dropped files.
  frame_->show();
  frame_->setDropHandler([this](const std::vector<platform::FileDrop>& drop) { EvDropFiles(drop); });
}

int tamrixApp::Run() {
  InitInstance();
  return run();
}

bool tamrixApp::MayClose() {
  // Before InitInstance, or while nothing works, the window may close.
  if (!work_ || !work_->Working()) return true;
  // Returns false now; the window closes once the command has stopped.
  work_->AskToStopForClose();
  return false;
}

void tamrixApp::EndWithException(const std::string& text) {
  ShowException(text);
  quit(-1);
}

void tamrixApp::ShowException(const std::string& text) { platform::showMessage(nullptr, text, "Exception"); }

int tamrixApp::ShowBox(const std::string& caption, const std::string& text, Buttons buttons, Icon icon) {
  const platform::MessageIcon shownIcon = icon == Icon::Information ? platform::MessageIcon::Information
                                          : icon == Icon::Question  ? platform::MessageIcon::Question
                                                                    : platform::MessageIcon::None;
  const platform::MessageAnswer answer =
      platform::showMessage(nullptr, text, caption,
                            buttons == Buttons::YesNo ? platform::MessageButtons::YesNo : platform::MessageButtons::Ok,
                            shownIcon);
  // Yes and OK both count as 1; No, or a box closed another way, gives 0.
  return answer == platform::MessageAnswer::Yes || answer == platform::MessageAnswer::Ok ? 1 : 0;
}

bool tamrixApp::ExecuteDialog(const platform::DialogTemplate& dialog, const platform::DialogTransfer& transfer) {
  return platform::runModalDialog(dialog, transfer);
}

void tamrixApp::OpenDocument(const std::string& fileName) {
  // Does nothing before the main window has made its client.
  if (MDIClient != nullptr) MDIClient->OpenDocument(&fileName);
}

void tamrixApp::EvDropFiles(const std::vector<platform::FileDrop>& drop) { OpenDroppedFiles(drop); }

void tamrixApp::OpenDroppedFiles(const std::vector<platform::FileDrop>& drop) {
  // Dropped files are ignored until the client exists; each one opens in its own window, in drop
  // order.
  if (MDIClient == nullptr) return;
  for (const platform::FileDrop& file : drop) MDIClient->OpenDocument(&file.fileName);
}
