/*
 * Tests reading and writing text files through ReadTextFile and Document. They cover which bytes
 * load into which lines and what a save writes back. They also cover how a line limit, a pace
 * callback, unopenable or non-regular files and read errors end a load. The rest checks how
 * NewFile, Revert, Save and SaveAs change the name, modified state, journal and part-file flag.
 * Every test writes its files into its own ScratchDir, so nothing is left on disk afterwards.
 */
#include "editor/model/text_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "editor/model/document.h"
#include "counting_pace.h"
#include "editor_test_files.h"

namespace editor {
namespace {

using namespace std::string_literals;
using test::ReadBytes;
using test::ScratchDir;

// One load-then-save case: the input bytes, the lines expected, the load result and the exact
// bytes SaveAs must write.
struct RoundTrip {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
  LoadResult result;
  std::string saved;
};

TEST(TextFile, LoadThenSaveGivesTheseBytes) {
  // In every case the save puts CR LF after each line, while lone CRs and NULs stay inside lines.
  // A Ctrl-Z as the last byte is dropped and the load counts as Loaded; one with more bytes after
  // it stops the load with StoppedAtEndMark. For example, "a\rb\r\nc\r" keeps both lone CRs and
  // saves as "a\rb\r\nc\r\r\n".
  const RoundTrip cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}, LoadResult::Loaded, "a\r\nb\r\n"},
      {"lone LF", "a\nb\n", {"a", "b"}, LoadResult::Loaded, "a\r\nb\r\n"},
      {"no final break", "a\r\nb", {"a", "b"}, LoadResult::Loaded, "a\r\nb\r\n"},
      {"empty file", "", {""}, LoadResult::Loaded, "\r\n"},
      {"one break", "\n", {""}, LoadResult::Loaded, "\r\n"},
      {"empty last line kept", "a\r\n\r\n", {"a", ""}, LoadResult::Loaded, "a\r\n\r\n"},
      {"lone CR kept", "a\rb\r\nc\r", {"a\rb", "c\r"}, LoadResult::Loaded, "a\rb\r\nc\r\r\n"},
      {"CR CR LF", "a\r\r\n", {"a\r"}, LoadResult::Loaded, "a\r\r\n"},
      {"NUL bytes kept", "a\0b\n\0"s, {"a\0b"s, "\0"s}, LoadResult::Loaded, "a\0b\r\n\0\r\n"s},
      {"high bytes and tabs", "\t\xe4\xff\n", {"\t\xe4\xff"}, LoadResult::Loaded, "\t\xe4\xff\r\n"},
      {"Ctrl-Z at the end", "ab\r\ncd\x1a", {"ab", "cd"}, LoadResult::Loaded, "ab\r\ncd\r\n"},
      {"Ctrl-Z alone", "\x1a", {""}, LoadResult::Loaded, "\r\n"},
      {"Ctrl-Z before more", "ab\r\n\x1a\r\ncd", {"ab"}, LoadResult::StoppedAtEndMark, "ab\r\n"},
      {"Ctrl-Z inside a line", "ab\x1a" "cd", {"ab"}, LoadResult::StoppedAtEndMark, "ab\r\n"},
  };
  for (const RoundTrip& c : cases) {
    // A fresh folder and Document per case, so no case sees another's file or state.
    const ScratchDir dir;
    const std::string fileName = dir.Write("file.txt", c.bytes);
    Document document;
    EXPECT_EQ(document.NewFile(fileName), c.result) << c.name;
    EXPECT_EQ(test::LinesOf(document.Lines()), c.lines) << c.name;
    EXPECT_EQ(document.PartialFile(), c.result == LoadResult::StoppedAtEndMark) << c.name;
    // SavedSize is the byte count a save will write, so it must equal the expected bytes before
    // any save happens.
    EXPECT_EQ(document.SavedSize(), c.saved.size()) << c.name;
    // Saving over the file just read shows that the written bytes come from the lines, not from
    // the original file.
    ASSERT_EQ(document.SaveAs(fileName), SaveResult::Saved) << c.name;
    EXPECT_EQ(ReadBytes(fileName), c.saved) << c.name;
  }
}

TEST(TextFile, LinesAndMarksAcrossReadChunks) {
  // The reader takes the file in pieces of 1 MiB: a CR LF pair and a Ctrl-Z
  // on either side of a piece's end are still seen as such.
  const std::size_t chunk = 1 << 20;
  const ScratchDir dir;
  // chunk - 1 x's put the CR at the last byte of the first piece and the LF at the first byte of
  // the second. The Ctrl-Z then has "after" following it, so the load stops there.
  std::string bytes(chunk - 1, 'x');
  bytes += "\r\nnext\x1a" "after";
  std::vector<std::string> lines;
  EXPECT_EQ(ReadTextFile(dir.Write("big.txt", bytes), lines), LoadResult::StoppedAtEndMark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(chunk - 1, 'x'));
  EXPECT_EQ(lines[1], "next");

  // Here the Ctrl-Z is the first byte of the second piece and also the file's last byte, so it is
  // a final end mark and the load counts as Loaded.
  std::string marked(chunk, 'y');
  marked += "\x1a";
  EXPECT_EQ(ReadTextFile(dir.Write("marked.txt", marked), lines), LoadResult::Loaded);
  EXPECT_EQ(lines, std::vector<std::string>{std::string(chunk, 'y')});
}

// A piece of the pace comes after every piece the read takes in, the last
// one as well; a pace that throws ends the load there and leaves the document
// as it was.
TEST(TextFile, TheReadGoesAtItsPaceAndAPaceThatThrowsLeavesTheDocument) {
  const std::size_t chunk = 1 << 20;
  const ScratchDir dir;
  const std::string fileName = dir.Write("pieces.txt", std::string(chunk, 'x') + "\nend");
  std::vector<std::string> lines;
  test::CountingPace pace;
  EXPECT_EQ(ReadTextFile(fileName, lines, kMaxLoadedLines, pace), LoadResult::Loaded);
  // One full 1 MiB piece plus the short rest make two pieces, each followed by a pace call.
  EXPECT_EQ(pace.before.pieces, 2);

  Document document;
  document.InsertText("typed", true);
  // This pace throws Stopped partway through the load. The checks after it show that the typed
  // text, the modified flag and the empty name survive.
  test::CountingPace stopping(1);
  EXPECT_THROW(document.NewFile(fileName, stopping), test::CountingPace::Stopped);
  EXPECT_EQ(test::Text(document.Lines()), "typed");
  EXPECT_TRUE(document.Modified());
  EXPECT_EQ(document.FileName(), "");
}

TEST(TextFile, TheLineLimitStopsTheLoad) {
  const ScratchDir dir;
  std::vector<std::string> lines;
  // A limit of 2 on three lines keeps the first two and reports TooManyLines; the one-line file
  // below fits and loads normally.
  EXPECT_EQ(ReadTextFile(dir.Write("many.txt", "a\nb\nc\n"), lines, 2), LoadResult::TooManyLines);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ReadTextFile(dir.Write("few.txt", "a\n"), lines, 2), LoadResult::Loaded);
  EXPECT_EQ(lines, std::vector<std::string>{"a"});
}

TEST(TextFile, AFileThatCannotBeOpenedLeavesAnUntitledEmptyDocument) {
  const ScratchDir dir;
  // Both a missing path and a folder's path fail to open.
  for (const std::string& name : {(dir.Path() / "missing.txt").string(), dir.Path().string()}) {
    Document document;
    EXPECT_EQ(document.NewFile(name), LoadResult::NotOpened) << name;
    EXPECT_EQ(document.FileName(), "") << name;
    // Even a failed open leaves the document with one empty line rather than none.
    EXPECT_EQ(document.Lines().Count(), 1);
    EXPECT_EQ(document.Lines()[0], "");
    EXPECT_FALSE(document.PartialFile());
  }
}

TEST(TextFile, AFileThatIsNotARegularFileCannotBeOpened) {
  const ScratchDir dir;
  const std::string fifo = (dir.Path() / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string linkToFifo = (dir.Path() / "link").string();
  std::filesystem::create_symlink(fifo, linkToFifo);
  for (const std::string& name : {fifo, linkToFifo, std::string("/dev/null")}) {
    // The load runs on another thread, so an open that blocks on the FIFO cannot hang the test.
    auto load = std::async(std::launch::async, [&name] {
      Document document;
      const LoadResult result = document.NewFile(name);
      return std::make_pair(result, document.FileName());
    });
    // A load that returns comes at once; the limit only ends one blocked on the FIFO, however loaded the machine.
    if (load.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      // A reader blocked on the FIFO is freed by a writer that opens and closes it.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      // The nonblocking write-open fails when no reader is waiting, so a failure here is
      // tolerated.
      if (writer >= 0) ::close(writer);
      ADD_FAILURE() << name << " was opened and read";
    }
    // get() waits for the load even after the timeout, relying on the writer above to have
    // released it.
    const auto [result, fileName] = load.get();
    EXPECT_EQ(result, LoadResult::NotOpened) << name;
    EXPECT_EQ(fileName, "") << name;
  }

  // A link to a regular file is followed.
  const std::string linkToFile = (dir.Path() / "file-link").string();
  // Write returns the full name, which becomes the link's target.
  std::filesystem::create_symlink(dir.Write("file.txt", "linked\n"), linkToFile);
  Document document;
  EXPECT_EQ(document.NewFile(linkToFile), LoadResult::Loaded);
  EXPECT_EQ(test::Text(document.Lines()), "linked");
}

TEST(TextFile, AReadErrorKeepsWhatWasReadAsAPartFile) {
  Document document;
  // Reading this process's memory from address 0 fails at once.
  EXPECT_EQ(document.NewFile("/proc/self/mem"), LoadResult::ReadError);
  // The failed read still counts as a part file under the given name, holding a single line.
  EXPECT_TRUE(document.PartialFile());
  EXPECT_EQ(document.FileName(), "/proc/self/mem");
  EXPECT_EQ(document.Lines().Count(), 1);
}

TEST(TextFile, NewFileStartsAFreshDocument) {
  const ScratchDir dir;
  Document document;
  document.InsertText("typed", true);
  EXPECT_EQ(document.NewFile(dir.Write("f.txt", "one\ntwo")), LoadResult::Loaded);
  EXPECT_EQ(test::Text(document.Lines()), "one\ntwo");
  EXPECT_FALSE(document.Modified());
  EXPECT_FALSE(document.CanUndo());
  EXPECT_EQ(document.Caret().GetLine(), 0);
  EXPECT_EQ(document.Caret().GetColumn(), 0);
  // An empty name gives an untitled empty document and counts as Loaded.
  EXPECT_EQ(document.NewFile(""), LoadResult::Loaded);
  EXPECT_EQ(document.FileName(), "");
  EXPECT_EQ(test::Text(document.Lines()), "");
}

TEST(TextFile, RevertLoadsTheFileAgain) {
  const ScratchDir dir;
  const std::string fileName = dir.Write("r.txt", "saved\ntext");
  Document document;
  document.NewFile(fileName);
  document.Caret().Set(1, 4);
  document.InsertText(" edited", true);
  EXPECT_EQ(document.Revert(), LoadResult::Loaded);
  EXPECT_EQ(test::Text(document.Lines()), "saved\ntext");
  EXPECT_FALSE(document.Modified());
  EXPECT_FALSE(document.CanUndo());
  EXPECT_EQ(document.Caret().GetLine(), 0);
  EXPECT_EQ(document.Caret().GetColumn(), 0);
}

TEST(TextFile, RevertToAVanishedFileKeepsTheText) {
  const ScratchDir dir;
  const std::string fileName = dir.Write("gone.txt", "saved");
  Document document;
  document.NewFile(fileName);
  document.InsertText("new ", true);
  std::filesystem::remove(fileName);
  EXPECT_EQ(document.Revert(), LoadResult::NotOpened);
  // A failed Revert keeps the edited text, the name, the modified flag and the undo history.
  EXPECT_EQ(test::Text(document.Lines()), "new saved");
  EXPECT_EQ(document.FileName(), fileName);
  EXPECT_TRUE(document.Modified());
  EXPECT_TRUE(document.CanUndo());
}

TEST(TextFile, SaveEndsThePartFileStateAndTheJournal) {
  const ScratchDir dir;
  const std::string fileName = dir.Write("p.txt", "kept\x1alost");
  Document document;
  EXPECT_EQ(document.NewFile(fileName), LoadResult::StoppedAtEndMark);
  EXPECT_TRUE(document.PartialFile());
  // The caret is at 0:0 after the load, so '!' goes in front; the save writes only what was
  // loaded, without "lost".
  document.InsertChar('!', true);
  EXPECT_EQ(document.Save(), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(fileName), "!kept\r\n");
  EXPECT_FALSE(document.PartialFile());
  EXPECT_FALSE(document.Modified());
  EXPECT_FALSE(document.CanUndo());
}

TEST(TextFile, SaveAsTakesTheNewName) {
  const ScratchDir dir;
  Document document;
  // An untitled document cannot Save; SaveAs gives it a name first.
  EXPECT_EQ(document.Save(), SaveResult::NoFileName);
  document.InsertText("x\ny", true);
  const std::string fileName = (dir.Path() / "new.txt").string();
  EXPECT_EQ(document.SaveAs(fileName), SaveResult::Saved);
  EXPECT_EQ(document.FileName(), fileName);
  EXPECT_EQ(ReadBytes(fileName), "x\r\ny\r\n");
}

}  // namespace
}  // namespace editor
