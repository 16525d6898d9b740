#pragma once

namespace editor {

// The breaks of a long operation on a document (reading a file, measuring or freeing a whole text, writing
// it), at which the work that runs it is watched and may be stopped. A break that throws ends the
// operation, the document and its file as they were. Past the point of no return (the old text is being
// freed, a file is being written over in place), and while an operation that ended frees what it made,
// the breaks of PastReturn() let the work be watched but never throw.
class WorkPace {
 public:
  virtual ~WorkPace() = default;
  // After a short stretch of work of one kind: a line read, moved or freed, a short text measured.
  virtual void Step() = 0;
  // After a longer stretch (a piece of up to a megabyte read or written, a long text measured, a page
  // printed), and where the kind of steps changes.
  virtual void Piece() = 0;
  // The breaks of work that can no longer be taken back.
  virtual WorkPace& PastReturn() = 0;
};

// Breaks that do nothing: the operation runs through.
WorkPace& Unpaced();

}  // namespace editor
