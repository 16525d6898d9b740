#pragma once

#include <exception>

#include "editor/model/document.h"

namespace editor {

// Held by every public operation of Document: the changes of nested
// operations add up and reach the view once, when the outermost one ends.
// The outermost one is the transaction of the edit: left by an exception
// (memory ran out on the way), it takes the edit back before it reports.
class Document::ChangeScope {
 public:
  explicit ChangeScope(Document& document) : document_(document) {
    if (document_.scopeDepth_++ == 0) document_.BeginChanges();
  }
  ~ChangeScope() {
    if (document_.scopeDepth_ == 1 && std::uncaught_exceptions() > exceptions_) document_.RollBack();
    if (--document_.scopeDepth_ == 0) document_.ReportChanges();
  }
  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;

 private:
  Document& document_;
  const int exceptions_ = std::uncaught_exceptions();
};

}  // namespace editor
