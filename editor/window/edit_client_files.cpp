/*
 * Loads a file into the document and saves it, reporting each failure in a message box. Load shows
 * the wait cursor only while the document reads, then reports by result; NewFile also ends any
 * mouse selection and sets the caption. Every save goes through WriteText, which turns an
 * out-of-memory error or a failed write into a message and returns false. CmFileSave falls back to
 * Save As for an unnamed document and asks before saving a partially loaded file. canClose asks
 * whether to save a modified document and returns whether the window may close.
 */
#include <new>

#include "editor/window/edit_client.h"
#include "editor/window/work_boundaries.h"
#include "platform/app/application.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/dialogs/message_box.h"
#include "progress/work_progress.h"

namespace editor {
namespace {

// Pairs of label and pattern, each separated and ended by '|', offered by the save dialog.
constexpr const char* kSaveFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|train file(*.trn)|*.trn|retrain file(*.rtn)|*.rtn|"
    "recognition file(*.rec)|*.rec|output file(*.dat)|*.dat|user file(*.usd)|*.usd|input file(*.inp)|*.inp|"
    "output file(*.oup)|*.oup|";

// Gives an empty name when no application instance exists, so the messages still get a caption.
std::string ApplicationName() {
  const platform::Application* application = platform::Application::instance();
  return application != nullptr ? application->name() : std::string();
}

}  // namespace

// Loaded and StoppedAtEndMark show nothing; a file that could not be opened is named in the
// caption, while a partial load names the application.
void TEditClient::ReportLoad(LoadResult result, const std::string& fileName) {
  switch (result) {
    case LoadResult::NotOpened:
      platform::showMessage(this, "File I/O Error. File not loaded.", fileName);
      break;
    case LoadResult::TooManyLines:
      platform::showMessage(this, "Too many lines. Part file loaded.", ApplicationName());
      break;
    case LoadResult::ReadError:
      platform::showMessage(this, "File I/O Error. Part file loaded.", ApplicationName());
      break;
    case LoadResult::Loaded:
    case LoadResult::StoppedAtEndMark: break;
  }
}

void TEditClient::ReportOutOfMemory(const std::string& outcome, const std::string& fileName,
                                    platform::MessageIcon icon) {
  platform::showMessage(this, "Out of memory. " + outcome, fileName, platform::MessageButtons::Ok, icon);
}

void TEditClient::Load(const std::string& fileName) {
  LoadResult result;
  {
    // The block ends the wait cursor before any message box appears.
    platform::WaitCursor wait;
    result = document_.NewFile(fileName, WorkBoundaries());
  }
  ReportLoad(result, fileName);
}

void TEditClient::NewFile(const std::string& fileName) {
  mouseSelecting_ = false;
  Load(fileName);
  setCaption(document_.FileName().empty() ? "Untitled" : document_.FileName());
  ShowNewText();
}

// A failed write leaves the document modified, with its journal, and says so.
bool TEditClient::WriteText(const std::string& fileName) {
  SaveResult result;
  try {
    result = document_.SaveAs(fileName, StandardSinkOpener(), WorkBoundaries());
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory("File not saved.", fileName, platform::MessageIcon::Stop);
    return false;
  }
  if (result == SaveResult::Saved) {
    setCaption(document_.FileName());
    return true;
  }
  platform::showMessage(this, "File I/O Error. File not saved.", fileName, platform::MessageButtons::Ok,
                        platform::MessageIcon::Stop);
  return false;
}

bool TEditClient::CmFileSave() {
  if (document_.FileName().empty()) return CmFileSaveAs();
  // A partial file is saved only on an explicit Yes; any other answer cancels the save.
  if (document_.PartialFile() &&
      platform::showMessage(this, "This is only a part of the original file. Do you still want to save it?",
                            "WARNING!", platform::MessageButtons::YesNo,
                            platform::MessageIcon::Stop) != platform::MessageAnswer::Yes) {
    return false;
  }
  return WriteText(document_.FileName());
}

bool TEditClient::CmFileSaveAs() {
  const std::optional<std::string> name = platform::chooseFileToSave(this, kSaveFilter);
  // A cancelled dialog yields no name, so nothing is written and false is returned.
  return name && WriteText(*name);
}

bool TEditClient::canClose() {
  if (!document_.Modified()) return true;
  // The user sees which document the question is about.
  bringToFront();
  const std::string caption = document_.FileName().empty() ? "Untitled" : document_.FileName();
  switch (platform::showMessage(this, "This file has changed. Do you want to save the changes?", caption,
                                platform::MessageButtons::YesNoCancel)) {
    case platform::MessageAnswer::No: return true;
    case platform::MessageAnswer::Yes:
      // The question may be asked inside the toolkit's closing of a window, which a stop must not unwind: a
      // save stopped here keeps the document open.
      try {
        return CmFileSave();
      } catch (const progress::WorkStopped&) {
        return false;
      }
    // Cancel, or any other answer, keeps the document open.
    default: return false;
  }
}

void TEditClient::CmFileClose() { closeFrame(); }

}  // namespace editor
