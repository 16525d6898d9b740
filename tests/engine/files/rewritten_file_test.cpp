// The program's writers (TextWriter, WholeFile, OutputFile) open a file empty,
// as a truncating open does, but free a large old file in steps: no more than
// RewrittenFile::kCutStep of it between two boundaries, and none reached for
// a file of up to one step. A stop on the way leaves the file empty (a
// WholeFile's gone) and nothing open.
#include "engine/files/rewritten_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "boundary_count.h"
#include "engine/files/output_file.h"
#include "engine/files/text_writer.h"
#include "engine/files/whole_file.h"
#include "progress/work_progress.h"
#include "recognition_test_files.h"
#include "stopping_watcher.h"

namespace {

namespace fs = std::filesystem;
using engine::RewrittenFile;
constexpr std::uint64_t kStep = RewrittenFile::kCutStep;

// One of the writers, behind the same four calls.
class Writer {
 public:
  virtual ~Writer() = default;
  virtual bool open(const std::string& path) = 0;
  virtual void write(const std::string& text) = 0;
  virtual bool close() = 0;
  virtual bool isOpen() const = 0;
};

template <class File>
class WriterOf : public Writer {
 public:
  bool open(const std::string& path) override { return file_.open(path); }
  void write(const std::string& text) override {
    if constexpr (std::is_same_v<File, OutputFile>) {
      file_.write(text);
    } else {
      file_.plain(text);
    }
  }
  bool close() override { return file_.close(); }
  bool isOpen() const override { return file_.isOpen(); }

 private:
  File file_;
};

struct WriterKind {
  const char* what;
  std::function<std::unique_ptr<Writer>()> make;
  bool removesAStoppedFile;
};

const WriterKind kWriters[] = {
    {"a text writer", [] { return std::make_unique<WriterOf<TextWriter>>(); }, false},
    {"a whole file", [] { return std::make_unique<WriterOf<WholeFile>>(); }, true},
    {"the output stream", [] { return std::make_unique<WriterOf<OutputFile>>(); }, false},
};

class RewrittenFileTest : public EngineFilesTest {
 protected:
  // A file of `size` bytes that begin with `head`, the rest a hole (large
  // ones cost no disk and no time); none for no head.
  std::string oldFile(const std::string& head, std::uint64_t size) const {
    const std::string file = path("old.txt");
    fs::remove(file);
    if (head.empty()) return file;
    writeFile(file, head);
    fs::resize_file(file, size);
    return file;
  }
};

TEST_F(RewrittenFileTest, AnOldFileIsFreedInStepsAndLeavesExactlyWhatWasWritten) {
  struct Case {
    const char* what;
    std::uint64_t oldSize;  // 0 with no head: no file at all
    std::string head;
    std::string text;
  };
  const std::string someText = "the new text\r\n";
  const Case cases[] = {
      {"no file before", 0, "", someText},
      {"an empty file before", 0, "e", someText},
      {"a shorter text", 100, "a longer old text", "short"},
      {"a longer text", 5, "old t", someText + someText},
      {"a text as long", someText.size(), std::string(someText.size(), 'o'), someText},
      {"an empty text", 100, "old", ""},
      {"one step of old bytes", kStep, "old", someText},
      {"one step and a byte", kStep + 1, "old", someText},
      {"many steps", 10 * kStep + 7, "old", someText},
  };
  for (const WriterKind& kind : kWriters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.what) + ", " + c.what);
      const std::string file = oldFile(c.head, c.oldSize);
      const auto writer = kind.make();
      // The file's size at every boundary the work reaches.
      std::vector<std::uintmax_t> sizes;
      const StoppingWhen noting([&] {
        sizes.push_back(fs::file_size(file));
        return false;
      });
      const std::int64_t boundaries = testing_support::BoundariesOf([&] { ASSERT_TRUE(writer->open(file)); });
      const std::int64_t steps = static_cast<std::int64_t>((c.oldSize + kStep - 1) / kStep);
      EXPECT_EQ(fs::file_size(file), 0u) << "open, the file is empty";
      EXPECT_GE(boundaries, steps - 1) << "a boundary between two steps";
      for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::uintmax_t before = i == 0 ? c.oldSize : sizes[i - 1];
        EXPECT_LE(before - sizes[i], kStep) << "freed before boundary " << i;
      }
      writer->write(c.text);
      EXPECT_TRUE(writer->close());
      EXPECT_EQ(readFile(file), c.text);
    }
  }
}

TEST_F(RewrittenFileTest, AStopWhileAnOldFileIsFreedLeavesItEmptyAndNothingOpen) {
  for (const WriterKind& kind : kWriters) {
    SCOPED_TRACE(kind.what);
    constexpr int kSteps = 6;
    const auto writer = kind.make();
    std::string file;
    const int stops = StopEverywhere(
        [&] {
          file = oldFile("old", kSteps * kStep);
          writer->open(file);
        },
        [&](int stopAt) {
          SCOPED_TRACE(stopAt);
          EXPECT_FALSE(writer->isOpen());
          if (kind.removesAStoppedFile) {
            EXPECT_FALSE(fs::exists(file));
          } else {
            EXPECT_EQ(fs::file_size(file), 0u);
          }
        });
    EXPECT_GE(stops, kSteps - 1);
    EXPECT_TRUE(writer->isOpen()) << "unstopped, it opens";
    writer->close();
  }
}

TEST_F(RewrittenFileTest, AStoppedOpenLeavesTheOutputStreamUnusable) {
  OutputFile stream;
  const std::string file = oldFile("old", 2 * kStep);
  {
    const StoppingWatcher watcher(1);
    EXPECT_THROW(stream.open(file), progress::WorkStopped);
  }
  EXPECT_FALSE(stream.isOpen());
  EXPECT_FALSE(stream.usable());
  EXPECT_EQ(stream.path(), "");
}

}  // namespace
