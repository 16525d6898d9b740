// The line store against a plain vector of strings: random edits at random places of short and long
// lines (so the gap of the edited line moves, grows and changes lines), every kind of line operation, and
// reads of whole lines, parts and single characters between them, which move the gap too.
#include "editor/model/line_store.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using editor::LineStore;

class Model {
 public:
  explicit Model(std::uint32_t seed) : random_(seed) {}

  void step() {
    // Picks a random line and a column from 0 to the line's length (the end included), then one of
    // twelve equally likely choices: 0-3 insert, 4-5 erase, 6 replace the tail, 7 split, 8 join, 9
    // insert lines, 10 erase lines, 11 a read.
    const int line = below(static_cast<int>(lines_.size()));
    // A reference into lines_. Case 7 reads it before inserting into lines_ and goes through the
    // index afterwards, because the insert can move the strings and leave this reference dangling.
    std::string& text = lines_[static_cast<std::size_t>(line)];
    const int column = below(static_cast<int>(text.size()) + 1);
    switch (below(12)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const std::string chars = word();
        store_.InsertChars(line, column, chars);
        text.insert(static_cast<std::size_t>(column), chars);
        break;
      }
      case 4:
      case 5: {
        // The count runs from 0 to the characters left after column. For example, length 5 and
        // column 2 give a count of 0 to 3.
        const int count = below(static_cast<int>(text.size()) - column + 1);
        store_.EraseChars(line, column, count);
        text.erase(static_cast<std::size_t>(column), static_cast<std::size_t>(count));
        break;
      }
      case 6: {
        const std::string chars = word();
        // ReplaceTail returns what it cut, which must equal the old text from column on. The model
        // then keeps the head and appends the new word.
        EXPECT_EQ(store_.ReplaceTail(line, column, chars), text.substr(static_cast<std::size_t>(column)));
        text = text.substr(0, static_cast<std::size_t>(column)) + chars;
        break;
      }
      case 7:
        store_.SplitLine(line, column);
        // The tail is taken from the full text before the insert, and the line is cut through its
        // index after it.
        lines_.insert(lines_.begin() + line + 1, text.substr(static_cast<std::size_t>(column)));
        lines_[static_cast<std::size_t>(line)].resize(static_cast<std::size_t>(column));
        break;
      case 8:
        // The last line has no next line to join with, so the step does nothing then.
        if (line + 1 < static_cast<int>(lines_.size())) {
          store_.JoinWithNext(line);
          text += lines_[static_cast<std::size_t>(line) + 1];
          lines_.erase(lines_.begin() + line + 1);
        }
        break;
      case 9: {
        // Zero to two copies of one word. Because before runs up to the size, lines can also be
        // added after the last one. The vector is copied into lines_ before it is moved into the
        // store.
        std::vector<std::string> added(static_cast<std::size_t>(below(3)), word());
        const int before = below(static_cast<int>(lines_.size()) + 1);
        lines_.insert(lines_.begin() + before, added.begin(), added.end());
        store_.InsertLines(before, std::move(added));
        break;
      }
      case 10: {
        const int count = below(static_cast<int>(lines_.size()) - line + 1);
        store_.EraseLines(line, count);
        lines_.erase(lines_.begin() + line, lines_.begin() + line + count);
        // The model expects the store to keep one empty line once every line is erased.
        // expectEqual then checks the two against each other.
        if (lines_.empty()) lines_.emplace_back();
        break;
      }
      default:
        read();
    }
  }

  // Reads the store, comparing as it goes; reads move the gap as edits do.
  void read() {
    const int line = below(static_cast<int>(lines_.size()));
    const std::string& text = lines_[static_cast<std::size_t>(line)];
    // ASSERT ends the read at once on a length mismatch, since the column and count below are
    // drawn from the model's length.
    ASSERT_EQ(store_.Length(line), static_cast<int>(text.size()));
    const int column = below(static_cast<int>(text.size()) + 1);
    const int count = below(static_cast<int>(text.size()) - column + 1);
    EXPECT_EQ(store_.Part(line, column, count), std::string_view(text).substr(static_cast<std::size_t>(column),
                                                                           static_cast<std::size_t>(count)));
    // The column may equal the length, so At is read only inside the line.
    if (column < static_cast<int>(text.size())) {
      EXPECT_EQ(store_.At(line, column), text[static_cast<std::size_t>(column)]);
    }
    // The whole line is fetched in one read of four, which leaves most reads to parts and single
    // characters.
    if (below(4) == 0) {
      EXPECT_EQ(store_[line], text);
    }
  }

  // Besides the lines, SavedSize must equal the sum of each line's length plus 2. For example,
  // lines "ab" and "" give 4 + 2 = 6.
  void expectEqual() {
    ASSERT_EQ(store_.Count(), static_cast<int>(lines_.size()));
    std::uint64_t saved = 0;
    for (int i = 0; i < store_.Count(); ++i) {
      ASSERT_EQ(store_[i], lines_[static_cast<std::size_t>(i)]) << "line " << i;
      saved += lines_[static_cast<std::size_t>(i)].size() + 2;
    }
    EXPECT_EQ(store_.SavedSize(), saved);
  }

  // A few long lines among short ones.
  void fill() {
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i) lines.push_back(i % 3 == 0 ? std::string(20000 + 977 * i, 'a' + i) : word());
    // Copied before the move, so the model and the store start from the same lines.
    lines_ = lines;
    store_.Assign(std::move(lines));
  }

 private:
  // A draw from 0 to n-1, or 0 when n is 0 or less, so an empty range never reaches the
  // distribution.
  int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::string word() {
    // One word in four is up to 299 letters and the rest are up to 5, so some inserts are long.
    std::string text(static_cast<std::size_t>(below(4) == 0 ? below(300) : below(6)), ' ');
    for (char& c : text) c = static_cast<char>('A' + below(26));
    return text;
  }

  std::mt19937 random_;
  LineStore store_;
  // Starts with one empty line, so step always has a line to pick.
  std::vector<std::string> lines_{1};
};

TEST(LineStore, EditsAndReadsAnywhereKeepTheTextAsAVectorOfStringsHoldsIt) {
  // Thirty seeds of 400 steps each. The first failure ends the test, so later steps don't stack up
  // errors from a broken state.
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    Model model(seed);
    model.fill();
    for (int step = 0; step < 400; ++step) {
      model.step();
      if (testing::Test::HasFailure()) return;
    }
    model.expectEqual();
  }
}

}  // namespace
