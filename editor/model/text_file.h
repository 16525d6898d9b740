#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/line_store.h"
#include "editor/model/work_pace.h"

namespace editor {

// How a load ended. The window shows a message for NotOpened ("File I/O
// Error. File not loaded."), TooManyLines ("Too many lines. Part file
// loaded.") and ReadError ("File I/O Error. Part file loaded."); a load that
// stopped at a Ctrl-Z with bytes after it shows nothing but leaves the document
// marked as partly loaded, like the two part-file results.
enum class LoadResult { Loaded, NotOpened, TooManyLines, ReadError, StoppedAtEndMark };

// How a save ended. Anything but Saved leaves the file on disk as it was
// (except where only the file itself was writable and the write failed midway),
// and leaves the document's modified state, part-file state and journal alone.
enum class SaveResult { Saved, NoFileName, ReadOnly, CannotOpen, WriteFailed };

inline constexpr std::size_t kMaxLoadedLines = 2'147'482'000;
// The most of an old file's bytes that a save frees between two breaks: of
// the file it replaces, or of the old text behind a text written in place.
inline constexpr std::uint64_t kFreedPerBreak = 16 << 20;

// Reads a text file into lines: a line ends at LF, the CR of a CR LF pair is
// dropped, every other byte (a lone CR, NUL) stays in its line; reading ends
// at the end of the file or at a Ctrl-Z. A final line break adds no empty line;
// an empty file gives one empty line. On NotOpened lines is left empty. The
// read breaks at the pace after every line it takes in or moves to larger
// room, and after every piece (up to a megabyte) of the file; what a break
// throws leaves the read.
LoadResult ReadTextFile(const std::string& fileName, std::vector<std::string>& lines,
                        std::size_t maxLines = kMaxLoadedLines, WorkPace& pace = Unpaced());

// Where a save writes its bytes; tests put failing sinks in its place.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
  // Makes room on the disk for a file of `size` bytes before any byte of it
  // is written over (a save in place); false when the disk cannot hold them,
  // the file then as it was.
  virtual bool Reserve(std::uint64_t size) = 0;
  // Flushes, cuts a file written in place to what was written (breaking at
  // the pace after each piece cut), brings the bytes to the disk and closes;
  // false when anything written was not stored.
  virtual bool Close(WorkPace& pace) = 0;
};

class SinkOpener {
 public:
  // CreateNew: a new file; InPlace: an existing file, written from its start
  // without being truncated first.
  enum class Mode { CreateNew, InPlace };
  virtual ~SinkOpener() = default;
  // Null when the file cannot be opened, with errno telling why (EEXIST: a
  // CreateNew file exists; EACCES or EPERM: no permission).
  virtual std::unique_ptr<ByteSink> Open(const std::string& path, Mode mode) = 0;
};

// Opens real files.
SinkOpener& StandardSinkOpener();

// Writes every line followed by CR LF; the bytes are on the disk (synced)
// before Saved is returned. The write breaks at the pace after every line and
// every piece it writes; what a break throws leaves the file as it was and
// no new file beside it. Where the folder is writable the text goes into a
// new file beside the target that then replaces it (keeping the target's
// permissions; a symbolic link is followed to the file it names), so the old
// file stays whole when anything fails; once replaced, the old file's blocks
// are freed a piece at a time, at the breaks of pace.PastReturn(). A file
// with other hard links or of another owner, and one whose folder refuses new
// files, is rewritten in place (keeping its links and owner) after room for
// the new text has been reserved, so that a full disk fails before the old
// text is touched; from its first byte on, the breaks are those of
// pace.PastReturn(): once the old text is being written over, the rewrite
// runs to its end.
SaveResult WriteTextFile(const std::string& fileName, const LineStore& lines,
                         SinkOpener& opener = StandardSinkOpener(), WorkPace& pace = Unpaced());

}  // namespace editor
