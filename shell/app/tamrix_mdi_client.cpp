#include "shell/app/tamrix_mdi_client.h"

#include "platform/dialogs/file_dialogs.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/window.h"
#include "prediction/settings.h"
#include "resources/command_ids.h"
#include "resources/string_table.h"

tamrixMDIClient::tamrixMDIClient(platform::MdiClient& client, OpenSaveData& fileData, DocumentFactory makeDocument)
    : client_(client), fileData_(fileData), makeDocument_(std::move(makeDocument)) {
  client_.setBackground(192, 192, 192);
  fileData_.Flags = OpenSaveData::kOpenFlags;
  fileData_.Filter = "All Files (*.*)|*.*|";
  client_.addCommand(cmd::kFileNew, [this] { CmFileNew(); });
  client_.addCommand(cmd::kFileOpen, [this] { CmFileOpen(); });
}

void tamrixMDIClient::AddChild(const std::string& title, platform::Window* document) {
  const platform::MdiChild* active = client_.activeChild();
  client_.addChild(title, document, active != nullptr && active->isMaximized());
  // Once hosted, the document titles its frame as it calls itself: "Untitled"
  // for a new document or one whose file failed to load, else its file name.
  if (const std::string own = document->caption(); !own.empty()) document->setCaption(own);
}

void tamrixMDIClient::OpenDocument(const std::string* fileName) {
  if (fileName != nullptr) fileData_.FileName = *fileName;
  AddChild(fileData_.FileName, makeDocument_(fileData_.FileName));
}

void tamrixMDIClient::CmFileNew() {
  std::string title;
  if (const auto stem = LoadString(kUntitledDocumentString)) {
    title = std::string(*stem) + " - " + std::to_string(DocumentCount++);
  }
  AddChild(title, makeDocument_(std::string()));
}

void tamrixMDIClient::CmFileOpen() {
  fileData_.FileName.clear();
  const auto chosen = platform::chooseFileToOpen(nullptr, fileData_.Filter);
  if (!chosen) return;
  fileData_.FileName = *chosen;
  OpenDocument();
  // The opened file becomes the prediction's input file.
  predictionSettings.inputFileName = fileData_.FileName;
}
