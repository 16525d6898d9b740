#pragma once

#include "editor/model/line_store.h"
#include "editor/model/work_pace.h"

namespace editor {

// What one operation of the document changed, reported once when it ends.
struct DocumentChange {
  static constexpr int kToEnd = -1;

  // The text changed in the lines firstLine to lastLine. lastLine is kToEnd
  // when lines were inserted or removed: every line from firstLine on moved.
  bool text = false;
  int firstLine = 0;
  int lastLine = 0;
  // Number of lines after the change (the vertical scroll range).
  int lineCount = 1;
  // The change replaced the lines firstLine to lineCountBefore -
  // unchangedAfter - 1 of the text before it by the lines firstLine to
  // lineCount - unchangedAfter - 1: the last unchangedAfter lines are the
  // same lines before and after it.
  int lineCountBefore = 1;
  int unchangedAfter = 0;
  // When the text changed inside the one line firstLine (lastLine equal to
  // firstLine): its first firstColumn and its last unchangedTail characters
  // are the same as before. Both 0 say nothing more than "the line changed".
  int firstColumn = 0;
  int unchangedTail = 0;
  // The whole text was replaced by the one the view prepared for (PrepareText).
  bool replaced = false;
  // The caret or the selection was moved by the operation.
  bool caret = false;
  int caretLine = 0;
  int caretColumn = 0;
};

// The window showing a document implements this to repaint and rescroll only
// what an operation changed. Moves the window makes itself on the document's
// caret and selection are not reported back to it.
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void DocumentChanged(const DocumentChange& change) = 0;
  // A text read from a file is about to take the place of the whole text: the view prepares what it keeps
  // of it, breaking at the pace, so that taking it on cannot fail. What it throws leaves the document as it
  // was; the change that reports the new text has `replaced` set.
  virtual void PrepareText(const LineStore& /*text*/, WorkPace& /*pace*/) {}
};

}  // namespace editor
