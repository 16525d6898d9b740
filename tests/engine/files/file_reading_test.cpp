/*
 * Checks InputFile, a buffered reader, over files that the fixture writes into a scratch folder.
 * The tests cover number parsing with base prefixes, skipping a comment section closed by a second
 * star, collecting non-blank characters, Ctrl-Z as end of file, and seeking back to an earlier
 * offset. Each test opens a fresh InputFile over given contents. It checks both the value a read
 * returns and the character that get() or peek() sees next, so the reader's position is tested
 * too. Several inputs are sized so that a read crosses the reader's 256 KiB block boundary.
 */
#include "engine/files/file_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "scratch_files.h"

namespace {

using engine::CommentSection;
using engine::InputFile;
using engine::kEndOfFile;

class FileReading : public testing::Test {
 protected:
  // Every call writes to the one scratch name "data", and the returned reader starts at its first
  // byte.
  InputFile open(const std::string& contents) { return InputFile(files.write("data", contents)); }
  testing_support::ScratchFiles files;
};

struct NumberCase {
  const char* text;
  // Holds nullopt when no number can be read from the text.
  std::optional<std::int64_t> value;
  int nextCharacter;  // what is left unread right after the number
};

TEST_F(FileReading, WholeNumbersAreReadWithBasePrefixesLikeStrtolBase0) {
  constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
  // Cases follow strtol with base 0. "020" is octal 16. "08" reads 0 and leaves '8', and "0xg"
  // reads 0 and leaves the 'x' unread. A failed read still consumes leading blanks and a lone
  // sign: in "- 5" the next character is the blank. Values out of range give kLargest or its
  // negation.
  const NumberCase cases[] = {
      {"20 ", 20, ' '},
      {" \r\n\t020\n", 16, '\n'},  // leading 0: octal
      {"0x14*", 20, '*'},
      {"0X1f", 31, kEndOfFile},
      {"-1 ", -1, ' '},
      {"+7", 7, kEndOfFile},
      {"0", 0, kEndOfFile},
      {"08", 0, '8'},        // 8 is no octal digit
      {"0xg", 0, 'x'},       // "0x" without a hex digit reads as 0
      {"20abc", 20, 'a'},
      {"99999999999999999999999", kLargest, kEndOfFile},
      {"-99999999999999999999999", -kLargest, kEndOfFile},
      {"abc", std::nullopt, 'a'},
      {"- 5", std::nullopt, ' '},
      {"", std::nullopt, kEndOfFile},
  };
  for (const auto& c : cases) {
    // Names the input in any failure inside this iteration.
    SCOPED_TRACE(c.text);
    InputFile file = open(c.text);
    EXPECT_EQ(file.readWholeNumber(), c.value);
    EXPECT_EQ(file.get(), c.nextCharacter);
  }
}

TEST_F(FileReading, NumberAndItsPrefixMayStraddleABlockBoundary) {
  // The reader's blocks are 256 KiB; the prefix "0x" ends one block.
  for (std::size_t blanks : {262142u, 262143u, 262144u}) {
    // With 262142 blanks, "0x" fills the last two bytes of the first block. With 262143, the '0'
    // and the 'x' fall on either side of the boundary. With 262144, the whole number lies in the
    // second block.
    InputFile file = open(std::string(blanks, ' ') + "0x1F!");
    EXPECT_EQ(file.readWholeNumber(), 31) << blanks;
    EXPECT_EQ(file.get(), '!');
  }
}

TEST_F(FileReading, CommentSectionNeedsTwoStars) {
  // An empty file and a file without a star both report noFirstStar, while a single star reports
  // notClosed.
  EXPECT_EQ(open("").skipComment(), CommentSection::noFirstStar);
  EXPECT_EQ(open("no star at all\n").skipComment(), CommentSection::noFirstStar);
  EXPECT_EQ(open(" * only one\n").skipComment(), CommentSection::notClosed);
  InputFile file = open("title *\ncomment\n* 20");
  EXPECT_EQ(file.skipComment(), CommentSection::closed);
  // After a closed section the reader stands just past the second star, so the blank before 20
  // comes next.
  EXPECT_EQ(file.get(), ' ');
}

TEST_F(FileReading, NonBlankCharactersAcrossLinesAndBlocks) {
  std::string text;
  std::string expected;
  // Every third number is followed by CRLF and the others by a blank, so the blanks vary. The text
  // is 33334 * 3 + 66666 * 2 = 233334 bytes.
  for (int i = 0; i < 100000; ++i) {
    text += i % 3 ? "1 " : "0\r\n";
    expected += i % 3 ? '1' : '0';
  }
  InputFile file = open(text + "\t");
  // The five spare places mean the read ends at the end of the file, not at the buffer's size. The
  // returned count covers only the characters found.
  std::string read(expected.size() + 5, '?');
  EXPECT_EQ(file.readNonBlank(read.data(), read.size()), expected.size());
  read.resize(expected.size());
  EXPECT_EQ(read, expected);
  // Only the trailing tab remained, and it is blank, so nothing is left to read.
  EXPECT_EQ(file.getNonBlank(), kEndOfFile);
}

// Each of the 256 byte values is inserted at index 8 + place. Place runs from 0 to 7, covering
// every position within one eight-byte group. Space and tab through carriage return are dropped,
// and byte 0x1a ends the read before itself. Every other byte is kept, including NUL and bytes
// above 127.
TEST_F(FileReading, EveryByteValueAtEveryAlignmentIsBlankOrKept) {
  // Runs are searched eight characters at a time.
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool blank = c == ' ' || (c >= '\t' && c <= '\r');
    for (int place = 0; place < 8; ++place) {
      std::string text(24, 'a');
      text.insert(8 + place, 1, c);
      InputFile file = open(text);
      std::string read(25, '?');
      read.resize(file.readNonBlank(read.data(), read.size()));
      // For example, Ctrl-Z at place 3 leaves the eleven 'a's before it, and a blank leaves all 24
      // 'a's.
      const std::string expected = c == '\x1a' ? std::string(8 + place, 'a') : blank ? std::string(24, 'a') : text;
      ASSERT_EQ(read, expected) << "byte " << byte << " at " << place;
    }
  }
}

TEST_F(FileReading, CtrlZEndsTheFileInAnyBlock) {
  // Places 0, 5 and (1 << 18) + 3 = 262147 put the Ctrl-Z at the start, inside the first block,
  // and inside the second block.
  for (const std::size_t place : {std::size_t{0}, std::size_t{5}, std::size_t{(1 << 18) + 3}}) {
    std::string text(place, '1');
    text += "\x1a" "0101";
    InputFile file = open(text);
    std::string read(text.size(), '?');
    read.resize(file.readNonBlank(read.data(), read.size()));
    EXPECT_EQ(read, std::string(place, '1')) << place;
    // Although "0101" follows the Ctrl-Z in the file, both get and peek keep answering end of
    // file.
    EXPECT_EQ(file.get(), kEndOfFile);
    EXPECT_EQ(file.peek(), kEndOfFile);
  }
}

TEST_F(FileReading, ReadingGoesOnFromAnOffsetTakenInAnyBlock) {
  std::string text;
  // The text holds blank-separated numbers and is at least three blocks long, so the last place
  // still has data after it.
  for (int i = 0; text.size() < 3 * (1u << 18); ++i) text += std::to_string(i) + " ";
  InputFile file = open(text);
  constexpr std::size_t kBlock = 1 << 18;
  for (const std::size_t place : {std::size_t{0}, std::size_t{7}, kBlock - 1, kBlock + 9}) {
    while (file.offset() < place) file.consume(std::min(file.buffered().size(), place - file.offset()));
    ASSERT_EQ(file.offset(), place);
    const int next = file.get();
    // From kBlock - 1, these reads pass into the second block, so the seek has to return to an
    // earlier block.
    for (int i = 0; i < 1000; ++i) file.get();  // and on, into the next block
    ASSERT_TRUE(file.seek(place));
    EXPECT_EQ(file.offset(), place);
    EXPECT_EQ(file.get(), next) << place;
    // After seek and one get, the buffered text must start at place + 1 in the file; 20 characters
    // are compared.
    EXPECT_EQ(file.buffered().substr(0, 20), std::string_view(text).substr(place + 1, 20));
  }
}

TEST_F(FileReading, MissingFilesAndDirectoriesDoNotOpen) {
  EXPECT_FALSE(InputFile(files.path("missing")).isOpen());
  EXPECT_FALSE(InputFile(files.directory().string()).isOpen());
  InputFile closed(files.path("missing"));
  // A reader that failed to open behaves like an empty file: get gives end of file and skipComment
  // finds no first star.
  EXPECT_EQ(closed.get(), kEndOfFile);
  EXPECT_EQ(closed.skipComment(), CommentSection::noFirstStar);
}

}  // namespace
