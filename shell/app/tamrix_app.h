#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/windows/file_drop.h"
#include "platform/windows/help_viewer.h"
#include "platform/app/message_filter.h"
#include "platform/print/printer.h"
#include "shell/app/application_services.h"
#include "shell/app/command_work.h"
#include "shell/app/open_file_data.h"
#include "shell/app/tamrix_mdi_client.h"

namespace platform {
class MdiFrame;
class StatusBar;
}  // namespace platform

// The application object: the state every command shares, the main window,
// the help keys, and the four services through which every subsystem talks
// to the user.
class tamrixApp : public platform::Application, public UserInterface {
 public:
  // The program's name, also the main window's title.
  static constexpr const char* kName = "Quentivar Vantorique";
  // The help file; it lies outside the program.
  static constexpr const char* kHelpFile = "edit.hlp";

  tamrixApp(int& argc, char** argv, DocumentFactory makeDocument, ServiceOperations operations);
  ~tamrixApp() override;

  // Creates and shows the main window and lets it accept dropped files.
  void InitInstance();
  // InitInstance, then the message loop until the main window closes;
  // returns -1 when an exception ended it.
  int Run();
  // Shows the text of an exception that left a command, captioned
  // "Exception", and ends the run with -1.
  void EndWithException(const std::string& text);
  // The same box for an allocation that failed: the command has stopped, the
  // program and its documents go on.
  void ShowException(const std::string& text);

  // Whether the main window may start to close: not while a command works
  // under its progress window, which it asks to stop first (the window then
  // closes when the command has stopped).
  bool MayClose();
  // The close query of the main window, once its documents agreed to close.
  bool CanClose();
  // The per-message filter of the help keys; true when it consumed the message.
  bool ProcessAppMsg(const platform::AppMessage& message);
  // The same filter for a command about to run; true when it consumed it.
  bool ProcessCommand(int commandId);

  void CmHelpContents();
  void CmHelpUsing();
  void EvDropFiles(const std::vector<platform::FileDrop>& drop);
  void OpenDroppedFiles(const std::vector<platform::FileDrop>& drop);

  // The services' view of the windows.
  int ShowBox(const std::string& caption, const std::string& text, Buttons buttons, Icon icon) override;
  bool ExecuteDialog(const platform::DialogTemplate& dialog, const platform::DialogTransfer& transfer) override;
  void OpenDocument(const std::string& fileName) override;

  platform::MdiFrame* MainWindow() const { return frame_.get(); }
  // The printer, made on first use; it takes the desktop's default printer.
  platform::Printer& ThePrinter();
  // Called before each print command and Print Setup. While a printer object exists and nothing is being
  // printed, the object is replaced by a new one for the current default printer when the default cannot be
  // read, differs from the one the object was made for, or the object reports an error; otherwise it stays,
  // with its set-up.
  void RenewPrinterIfTheDefaultChanged();
  // Reads the name of the desktop's default printer; none when it cannot be read.
  std::function<std::optional<std::string>()> ReadDefaultPrinter = [] {
    return std::optional<std::string>(platform::defaultPrinterName());
  };
  ApplicationServices& Services() { return services_; }
  DialogRecords& Records() { return services_.records(); }

  bool HelpUsed = false;
  bool ContextHelpMode = false;
  OpenSaveData FileData;
  tamrixMDIClient* MDIClient = nullptr;
  std::unique_ptr<platform::Printer> Printer;
  int Printing = 0;
  platform::StatusBar* StatusBar = nullptr;

 private:
  void InitMainWindow();
  void BuildControlBar(platform::MdiFrame& frame);
  bool ShowHelp(platform::HelpRequest request, int contextId = 0);
  void EndContextHelp();

  DocumentFactory makeDocument_;
  ApplicationServices services_;
  ShellServices* previousServices_ = nullptr;
  std::unique_ptr<platform::MessageFilter> messageFilter_;
  std::unique_ptr<platform::MdiFrame> frame_;
  std::unique_ptr<tamrixMDIClient> client_;
  std::unique_ptr<CommandWork> work_;
  std::optional<std::string> printerMadeFor_;  // the default printer when the printer object was made
};
