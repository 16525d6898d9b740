#pragma once

#include <functional>
#include <string>

#include "services/shell_services.h"
#include "platform/dialogs/dialog_template.h"
#include "shell/commands/output_file_reopening.h"
#include "shell/dialogs/transfer_records.h"

// What the services need from the windows: the main window implements it,
// tests record it.
class UserInterface {
 public:
  enum class Buttons { Ok, YesNo };
  enum class Icon { None, Information, Question };

  virtual ~UserInterface() = default;
  // A task-modal box without owner; 1 for OK or Yes, 0 otherwise.
  virtual int ShowBox(const std::string& caption, const std::string& text, Buttons buttons, Icon icon) = 0;
  // Runs the dialog modally on the transfer; true when confirmed with OK.
  virtual bool ExecuteDialog(const platform::DialogTemplate& dialog, const platform::DialogTransfer& transfer) = 0;
  // Opens the file in a new document window.
  virtual void OpenDocument(const std::string& fileName) = 0;
};

// The engine and predictor operations the services call.
struct ServiceOperations {
  // Makes the engine's output file the one of the current name: kept when
  // it already was, else opened anew.
  std::function<OutputFileState()> openOutputFile;
  std::function<int()> testInputFile;   // the input-file test of the linked input file
};

// The four services of the application over its dialog records.
class ApplicationServices : public ShellServices {
 public:
  ApplicationServices(UserInterface& ui, ServiceOperations operations);

  DialogRecords& records() { return records_; }

  int InformationBox(int code) override;
  int QuestionBox(int code) override;
  void OpenInEditor(int code) override;
  void RunDialog(int code) override;

  // Shows, once, that an engine operation was stopped (out of memory, or a
  // broken check of its own, with the network as it is now; or its output
  // file could not be written); nothing when none was.
  // Until then InformationBox and QuestionBox show nothing, so the command
  // that ran the operation shows no failure message of its own.
  void ReportStoppedEngine();

  // Runs the dialog of the resource on the transfer; true on OK.
  bool RunParameterDialog(int templateId, const platform::DialogTransfer& transfer);

  // Lists the input files of the current directory for a Directory Input
  // run; returns their number.
  int ScanInputDirectory();

 private:
  std::string PredictQuestion();
  void ResetForExamples();

  UserInterface& ui_;
  ServiceOperations operations_;
  DialogRecords records_;
};
