// The old file of a save: the rename that replaces it frees none of its
// blocks (a large file takes long to free in one call), and a text written
// in place does not cut the old one behind it in one call either; no more
// than kFreedPerBreak of the old file goes between two breaks past the point
// of no return. A replaced file that has gained another name meanwhile keeps
// its text under it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/document.h"
#include "editor_test_files.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ScratchDir;

constexpr const char* kOldBytes = "the old text\r\n";

// A descriptor the test holds on a file, to see it after it has lost its name.
class HeldFile {
 public:
  explicit HeldFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~HeldFile() { ::close(fd_); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  std::uint64_t Size() const {
    struct stat status {};
    EXPECT_EQ(fstat(fd_, &status), 0);
    return static_cast<std::uint64_t>(status.st_size);
  }

 private:
  int fd_;
};

// Notes at every break past the point of no return how large the held file is.
class SizesPastReturn : public WorkPace {
 public:
  explicit SizesPastReturn(const HeldFile& file) : pastReturn_(file) {}
  void Step() override {}
  void Piece() override {}
  WorkPace& PastReturn() override { return pastReturn_; }
  const std::vector<std::uint64_t>& Sizes() const { return pastReturn_.sizes; }

 private:
  struct Noting : WorkPace {
    explicit Noting(const HeldFile& held) : file(held) {}
    void Step() override { sizes.push_back(file.Size()); }
    void Piece() override { sizes.push_back(file.Size()); }
    WorkPace& PastReturn() override { return *this; }
    const HeldFile& file;
    std::vector<std::uint64_t> sizes;
  };
  Noting pastReturn_;
};

TEST(ReplacedFile, ASaveFreesTheOldFileAPieceAtATimePastReturn) {
  struct Case {
    const char* what;
    bool inPlace;  // a file with another name is written over
  };
  for (const Case c : {Case{"replaced by a new file", false}, Case{"written in place", true}}) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir;
    const std::string fileName = dir.Write("doc.txt", kOldBytes);
    if (c.inPlace) fs::create_hard_link(fileName, dir.Path() / "link.txt");
    Document document;
    document.NewFile(fileName);
    document.InsertText("new ", true);
    // Grown on disk since it was loaded, by a hole of many pieces.
    const std::uint64_t oldSize = 10 * kFreedPerBreak + 5;
    fs::resize_file(fileName, oldSize);
    const HeldFile old(fileName);
    SizesPastReturn pace(old);

    ASSERT_EQ(document.Save(StandardSinkOpener(), pace), SaveResult::Saved);
    const std::string saved = std::string("new ") + kOldBytes;
    EXPECT_EQ(ReadBytes(fileName), saved);
    EXPECT_EQ(old.Size(), c.inPlace ? saved.size() : 0u) << "cut by the end of the save";
    std::uint64_t before = oldSize;
    for (const std::uint64_t size : pace.Sizes()) {
      EXPECT_LE(before - size, kFreedPerBreak) << "cut at once from " << before << " to " << size;
      before = size;
    }
    EXPECT_GE(pace.Sizes().size(), oldSize / kFreedPerBreak);
  }
}

// Gives the target another name as the save makes its new file, as another
// program might while the text is written.
class LinkingOpener : public SinkOpener {
 public:
  LinkingOpener(std::string target, std::string link) : target_(std::move(target)), link_(std::move(link)) {}
  std::unique_ptr<ByteSink> Open(const std::string& path, Mode mode) override {
    if (mode == Mode::CreateNew && !fs::exists(link_)) fs::create_hard_link(target_, link_);
    return StandardSinkOpener().Open(path, mode);
  }

 private:
  std::string target_, link_;
};

TEST(ReplacedFile, ANameGivenToTheReplacedFileMeanwhileKeepsItsText) {
  const ScratchDir dir;
  const std::string fileName = dir.Write("doc.txt", kOldBytes);
  const std::string otherName = (dir.Path() / "other.txt").string();
  Document document;
  document.NewFile(fileName);
  document.InsertText("new ", true);
  LinkingOpener opener(fileName, otherName);

  ASSERT_EQ(document.Save(opener), SaveResult::Saved);
  EXPECT_EQ(ReadBytes(fileName), std::string("new ") + kOldBytes);
  EXPECT_EQ(ReadBytes(otherName), kOldBytes);
}

}  // namespace
}  // namespace editor
