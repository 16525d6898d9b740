#pragma once

#include "editor/model/document.h"

namespace editor {

// Held by every public operation of Document: the changes of nested
// operations add up and reach the view once, when the outermost one ends.
class Document::ChangeScope {
 public:
  explicit ChangeScope(Document& document) : document_(document) {
    if (document_.scopeDepth_++ == 0) document_.BeginChanges();
  }
  ~ChangeScope() {
    if (--document_.scopeDepth_ == 0) document_.ReportChanges();
  }
  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;

 private:
  Document& document_;
};

}  // namespace editor
