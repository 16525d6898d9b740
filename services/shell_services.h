#pragma once

// How the engine, the predictor and the example commands talk to the user.
// The caller stores a code in MessageCode and calls InformationBox,
// QuestionBox or OpenInEditor, or stores a code in DialogCode and calls
// RunDialog. The application installs the implementation; without one the
// calls do nothing (a question then answers No). Tests install a recording
// implementation.

// Selects the text of InformationBox and QuestionBox and the file of
// OpenInEditor. The services read it and never change it.
extern int MessageCode;

// Selects what RunDialog does.
extern int DialogCode;

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // An OK box with the code's fixed text; returns the box's result.
  virtual int InformationBox(int code) = 0;
  // A Yes/No box with the code's caption and text; 1 for Yes, 0 otherwise.
  virtual int QuestionBox(int code) = 0;
  // Opens the code's file in a new document window.
  virtual void OpenInEditor(int code) = 0;
  // Runs the parameter dialog or the reset of the code.
  virtual void RunDialog(int code) = 0;
};

// Installs the implementation (nullptr removes it); returns the previous one.
// The caller keeps ownership.
ShellServices* InstallShellServices(ShellServices* services);

int InformationBox();
int QuestionBox();
void OpenInEditor();
void RunDialog();
