// Edits that run out of memory on their way, failed at each of their
// allocations in turn: the document is as it was before the edit (text,
// caret, selection, modified state, journal) and undoes as it did.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "editor/model/document.h"
#include "editor_test_files.h"
#include "failing_allocations.h"

namespace editor {
namespace {

using Step = std::function<void(Document&)>;

constexpr const char* kText = "first line\nsecond line\nthird line\nfourth";

// The document every case starts from: the text, one edit in the journal,
// then the case's own caret, selection and mode.
void Prepare(Document& document, const Step& prepare) {
  test::Load(document, kText);
  test::PlaceCaret(document, 3, 6);
  document.InsertText(" and last", true);
  prepare(document);
}

struct Edit {
  const char* what;
  Step prepare;
  Step act;
};

const Edit kEdits[] = {
    {"typing over a selection", [](Document& d) { test::Select(d, 0, 2, 2, 3); },
     [](Document& d) { d.InsertChar('x', true); }},
    {"typing a line break", [](Document& d) { test::PlaceCaret(d, 1, 4); },
     [](Document& d) { d.InsertChar('\n', true); }},
    {"pasting lines over a selection", [](Document& d) { test::Select(d, 0, 3, 3, 2); },
     [](Document& d) { d.Paste("a\r\nbb\r\nccc"); }},
    {"pasting in typeover mode",
     [](Document& d) {
       d.SetOverwrite(true);
       test::PlaceCaret(d, 1, 0);
     },
     [](Document& d) { d.Paste("xy\r\nz"); }},
    {"deleting a selection over lines", [](Document& d) { test::Select(d, 0, 5, 2, 5); },
     [](Document& d) { d.DeleteSelected(); }},
    {"cutting", [](Document& d) { test::Select(d, 1, 0, 2, 0); },
     [](Document& d) {
       std::string cut;
       d.CutSelection(cut);
     }},
    {"replacing all", [](Document&) {}, [](Document& d) { d.ReplaceAll({.findText = "line", .replaceText = "row\nof"}); }},
    {"clearing all", [](Document&) {}, [](Document& d) { d.ClearAll(); }},
};

TEST(EditFailures, AnEditThatRunsOutOfMemoryIsTakenBackWhole) {
  for (const Edit& edit : kEdits) {
    SCOPED_TRACE(edit.what);
    int failedAt = 0;
    for (int n = 1;; ++n) {
      Document document;
      Document untouched;
      Prepare(document, edit.prepare);
      Prepare(untouched, edit.prepare);
      try {
        const auto failing = FailingAllocations::TheNth(n);
        edit.act(document);
        break;
      } catch (const std::bad_alloc&) {
        failedAt = n;
      }
      SCOPED_TRACE(n);
      EXPECT_EQ(test::StateOf(document), test::StateOf(untouched));
      EXPECT_EQ(test::UndoTexts(document), test::UndoTexts(untouched));
    }
    EXPECT_GT(failedAt, 0) << "the edit allocates";
  }
}

// An Undo that fails on its way may have taken back part of a chained
// action, but never more than it says: the journal still leads back to the
// loaded text.
TEST(EditFailures, AnUndoThatRunsOutOfMemoryLeavesTextAndJournalAgreeing) {
  int failedAt = 0;
  for (int n = 1;; ++n) {
    Document document;
    Prepare(document, [](Document& d) {
      test::Select(d, 0, 3, 3, 2);
      d.Paste("a\r\nbb\r\nccc");
    });
    try {
      const auto failing = FailingAllocations::TheNth(n);
      document.Undo();
      break;
    } catch (const std::bad_alloc&) {
      failedAt = n;
    }
    test::UndoTexts(document);
    EXPECT_EQ(test::Text(document.Lines()), kText) << n;
  }
  EXPECT_GT(failedAt, 0) << "the undo allocates";
}

}  // namespace
}  // namespace editor
