/*
 * A property test for undo. RandomEdits applies seeded random edits of every kind to a Document
 * while a CheckingView checks each change notice against the lines before and after it. The test
 * then undoes everything and compares each step's text with the text it recorded. Recount gives
 * the size a save should report, and UndoSteps the number of undo steps in a journal. Seeds 1 to
 * 40 make any failure reproducible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/model/document.h"
#include "editor_test_files.h"

namespace editor {
namespace {

using test::Text;

// Drives a document with random edits of every kind, then undoes them one
// step at a time: each step must give back the text as it was before the
// action, and the last one the original text.
class RandomEdits {
 public:
  // The same seed gives the same sequence of actions, so a failing seed can be run again.
  RandomEdits(Document& document, unsigned seed) : document_(document), random_(seed) {}

  void Act() {
    // Each action starts from a fresh random caret or selection, so every kind of edit meets
    // arbitrary positions.
    PlaceRandomly();
    // Cases 0 to 8 each pick one edit; the default case runs ClearAll one time in eight and
    // ReplaceNext otherwise.
    switch (Pick(10)) {
      case 0: document_.InsertChar(RandomChar(), true); break;
      case 1: document_.InsertText(RandomText(), true); break;
      case 2: document_.DeleteSelection(true); break;
      case 3: document_.Paste(RandomText()); break;
      case 4: document_.Replace(RandomText()); break;
      case 5: document_.DeleteSelected(); break;
      case 6: document_.SetOverwrite(!document_.Overwrite()); break;
      case 7: {
        std::string cut;
        document_.CutSelection(cut);
        break;
      }
      case 8: document_.ReplaceAll({.findText = std::string(1, Letter()), .replaceText = RandomText(),
                                    .matchCase = Pick(2) == 0, .wholeWord = Pick(3) == 0});
        break;
      default:
        if (Pick(8) == 0) {
          document_.ClearAll();
        } else {
          document_.ReplaceNext({.findText = std::string(1, Letter()), .replaceText = RandomText(), .down = Pick(2) == 0});
        }
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // Only 'a' to 'd' are used, which keeps matches for the one-letter finds common.
  char Letter() { return static_cast<char>('a' + Pick(4)); }
  char RandomChar() {
    switch (Pick(6)) {
      case 0: return '\n';
      case 1: return ' ';
      // NUL and lone CR are included because the file format keeps them as line content.
      case 2: return static_cast<char>(Pick(2) == 0 ? '\0' : '\r');
      default: return Letter();
    }
  }
  std::string RandomText() {
    std::string text;
    // Zero to seven characters, so an empty text is possible.
    for (int n = Pick(8); n > 0; --n) text += RandomChar();
    return text;
  }
  EditPos RandomPos() {
    const LineStore& lines = document_.Lines();
    const int line = Pick(lines.Count());
    // The column ranges from 0 up to the line's length inclusive, which is the end of the line.
    EditPos pos(lines, line, Pick(lines.Length(line) + 1));
    // One time in four the position also moves by -1, 0 or +1 lines.
    if (Pick(4) == 0) pos.MoveLines(Pick(3) - 1);  // sometimes sticky
    return pos;
  }
  void PlaceRandomly() {
    const EditPos a = RandomPos();
    if (Pick(2) == 0) {
      document_.Caret() = a;
      document_.SelStart() = a;
      document_.SelEnd() = a;
      return;
    }
    const EditPos b = RandomPos();
    // Ordered so SelStart is never after SelEnd, with the caret placed at the end.
    const bool backwards = a > b;
    document_.SelStart() = backwards ? b : a;
    document_.SelEnd() = backwards ? a : b;
    document_.Caret() = document_.SelEnd();
  }

  Document& document_;
  std::mt19937 random_;
};

std::uint64_t Recount(const LineStore& lines) {
  std::uint64_t size = 0;
  // Each line counts two extra bytes for the CR LF a save writes after it; {"a", ""} gives 3 + 2 =
  // 5.
  for (int i = 0; i < lines.Count(); ++i) size += lines[i].size() + 2;
  return size;
}

int UndoSteps(const Journal& journal) {
  int steps = 0;
  // Chained entries add no undo step of their own; only the unchained ones are counted.
  for (int i = 0; i < journal.Size(); ++i) steps += journal.Entry(i).Chained() ? 0 : 1;
  return steps;
}

// Checks every notice against the text before and after: the lines outside
// the reported band must be the same lines.
class CheckingView : public DocumentView {
 public:
  // The baseline is copied at construction, so the view must exist before any edit it is to check.
  explicit CheckingView(const Document& document) : document_(document), before_(test::LinesOf(document.Lines())) {}

  void DocumentChanged(const DocumentChange& change) override {
    const std::vector<std::string> after = test::LinesOf(document_.Lines());
    EXPECT_EQ(change.lineCount, static_cast<int>(after.size()));
    // A notice without a text change must leave every line as it was.
    if (!change.text) {
      EXPECT_EQ(after, before_);
      return;
    }
    EXPECT_EQ(change.lineCountBefore, static_cast<int>(before_.size()));
    ASSERT_GE(change.firstLine, 0);
    // The unchanged head and tail bands must fit together in both the old and the new lines.
    ASSERT_LE(change.firstLine + change.unchangedAfter, std::min(after.size(), before_.size()));
    for (int i = 0; i < change.firstLine; ++i) EXPECT_EQ(after[i], before_[i]) << "line " << i;
    for (int i = 1; i <= change.unchangedAfter; ++i)
      EXPECT_EQ(after[after.size() - i], before_[before_.size() - i]) << i << " from the end";
    // A bounded band means the line count is unchanged and the band ends just before the unchanged
    // tail; 10 lines with 3 unchanged after give lastLine 6.
    if (change.lastLine != DocumentChange::kToEnd) {
      EXPECT_EQ(after.size(), before_.size());
      EXPECT_EQ(change.lastLine, change.lineCount - change.unchangedAfter - 1);
    }
    if (change.lastLine == change.firstLine) {
      // Inside one line: the characters before firstColumn and the last unchangedTail ones stayed.
      const std::string& now = after[static_cast<std::size_t>(change.firstLine)];
      const std::string& was = before_[static_cast<std::size_t>(change.firstLine)];
      const auto head = static_cast<std::size_t>(change.firstColumn);
      const auto tail = static_cast<std::size_t>(change.unchangedTail);
      // Head and tail together must fit in both versions of the line, or the substr comparisons
      // would overlap.
      ASSERT_LE(head + tail, std::min(now.size(), was.size()));
      EXPECT_EQ(now.substr(0, head), was.substr(0, head));
      EXPECT_EQ(now.substr(now.size() - tail), was.substr(was.size() - tail));
    } else {
      EXPECT_EQ(change.firstColumn, 0);
      EXPECT_EQ(change.unchangedTail, 0);
    }
    ++notices;
    // These lines become the baseline for the next notice.
    before_ = after;
  }
  int notices = 0;

 private:
  const Document& document_;
  std::vector<std::string> before_;
};

TEST(UndoProperty, RandomEditSequencesUndoToTheOriginalStepByStep) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Document document;
    test::Load(document, "alpha beta\n\ngamma\tdelta\nab ba cd dc");
    CheckingView view(document);
    document.SetView(&view);
    const std::string original = Text(document.Lines());
    RandomEdits edits(document, seed);
    // One entry per undo step; only the first step of an action has the text from before it.
    std::vector<std::optional<std::string>> before;  // the text before each undo step
    for (int action = 0; action < 150; ++action) {
      const std::string text = Text(document.Lines());
      const int steps = UndoSteps(document.GetJournal());
      edits.Act();
      // Counting steps before and after the action gives how many undo steps it added, which is
      // zero for an action that changed nothing.
      const int added = UndoSteps(document.GetJournal()) - steps;
      ASSERT_GE(added, 0);
      // Replace All journals every replacement as a step of its own.
      for (int i = 0; i < added; ++i) before.push_back(i == 0 ? std::optional(text) : std::nullopt);
      // SavedSize is checked against a full recount after every action, so an incremental error
      // shows up at once.
      ASSERT_EQ(document.SavedSize(), Recount(document.Lines())) << "seed " << seed;
      ASSERT_LT(document.Caret().GetLine(), document.Lines().Count());
      ASSERT_LE(document.Caret().GetColumn(), document.Lines().Length(document.Caret().GetLine()));
      if (!document.HasSelection()) {
        // With no selection, the selection start must sit on the caret.
        ASSERT_TRUE(document.SelStart() == document.Caret());
      }
    }
    while (document.CanUndo()) {
      document.Undo();
      // Entries are popped in reverse order, so each undo meets the record of the step it removes;
      // nullopt entries from Replace All have no text to compare.
      const std::optional<std::string> want = before.back();
      before.pop_back();
      if (want) {
        ASSERT_EQ(Text(document.Lines()), *want) << "seed " << seed << ", " << before.size() << " steps left";
      }
    }
    // All records used up means the undo steps matched the steps counted in the journal.
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(Text(document.Lines()), original) << "seed " << seed;
    // Undoing back to the loaded text must clear the modified flag.
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.SavedSize(), Recount(document.Lines()));
    EXPECT_GT(view.notices, 0);
    // The view is detached before the document and view of this iteration are destroyed.
    document.SetView(nullptr);
  }
}

}  // namespace
}  // namespace editor
