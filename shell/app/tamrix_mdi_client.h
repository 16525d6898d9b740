#pragma once

#include <functional>
#include <string>

#include "shell/app/open_file_data.h"

namespace platform {
class MdiClient;
class Window;
}  // namespace platform

// Makes the document window of a file; an empty name makes an empty
// untitled document.
using DocumentFactory = std::function<platform::Window*(const std::string& fileName)>;

// The MDI client of the main window: File/New, File/Open, and the one way a
// file opens in a new document window.
class tamrixMDIClient {
 public:
  tamrixMDIClient(platform::MdiClient& client, OpenSaveData& fileData, DocumentFactory makeDocument);

  // Opens FileData's file name, after storing the name when one is given,
  // in a new document window titled with it.
  void OpenDocument(const std::string* fileName = nullptr);
  void CmFileNew();
  void CmFileOpen();

  // The number of the next untitled document.
  int DocumentCount = 0;

 private:
  // A new child on the document, maximised when the active one is; titled so
  // until the document gives it its own caption.
  void AddChild(const std::string& title, platform::Window* document);

  platform::MdiClient& client_;
  OpenSaveData& fileData_;
  DocumentFactory makeDocument_;
};
