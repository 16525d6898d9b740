#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "editor/model/text_file.h"

namespace editor {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kWriteBuffer = 1 << 16;
// The bytes of a file being written go to the disk a piece of this size at a time.
constexpr std::uint64_t kSyncPiece = 4 << 20;
constexpr int kMaxLinkHops = 40;
constexpr int kTemporaryNameTries = 8;

// Cuts an open file from `from` bytes down to `size`, no more than
// kFreedPerBreak at a time, a break of the pace after each piece: freeing a
// large file's blocks in one call takes long. False when a cut failed.
bool CutAtPace(int fd, off_t from, off_t size, WorkPace& pace) {
  while (from > size) {
    from = std::max<off_t>(from - static_cast<off_t>(kFreedPerBreak), size);
    if (ftruncate(fd, from) != 0) return false;
    pace.Piece();
  }
  return true;
}

class FileSink : public ByteSink {
 public:
  // Null when the file cannot be opened, errno telling why. The sink is made
  // first, so that no file is left open or made when memory runs out.
  static std::unique_ptr<FileSink> Open(const std::string& path, SinkOpener::Mode mode) {
    auto sink = std::unique_ptr<FileSink>(new FileSink(mode == SinkOpener::Mode::InPlace));
    if (mode == SinkOpener::Mode::CreateNew) {
      sink->file_ = std::fopen(path.c_str(), "wbx");
      return sink->file_ != nullptr ? std::move(sink) : nullptr;
    }
    // For writing from the start, without truncating: the old text stays until it is written over.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    sink->file_ = fdopen(fd, "wb");
    if (sink->file_ == nullptr) {
      ::close(fd);
      return nullptr;
    }
    return sink;
  }
  ~FileSink() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  bool Write(std::string_view bytes) override {
    written_ += bytes.size();
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return false;
    return written_ - synced_ < kSyncPiece || SyncSoFar();
  }
  bool Reserve(std::uint64_t size) override {
    if (size == 0) return true;
    const int fd = fileno(file_);
    struct stat before {};
    if (fstat(fd, &before) != 0) return false;
    const int error = posix_fallocate(fd, 0, static_cast<off_t>(size));
    if (error == 0) return true;
    // A reservation that failed part way may have grown the file.
    struct stat after {};
    if (fstat(fd, &after) == 0 && after.st_size != before.st_size && ftruncate(fd, before.st_size) != 0) {
      return false;
    }
    errno = error;
    return false;
  }
  bool Close(WorkPace& pace) override {
    const int fd = fileno(file_);
    bool stored = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    // An in-place file loses what lay behind the new text; then the bytes go to the disk.
    if (stored && inPlace_) {
      struct stat status {};
      stored = fstat(fd, &status) == 0 && CutAtPace(fd, status.st_size, static_cast<off_t>(written_), pace);
    }
    stored = stored && fsync(fd) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return stored && closed;
  }

 private:
  explicit FileSink(bool inPlace) : inPlace_(inPlace) {}

  // Brings the bytes written so far to the disk: syncing a piece at a time keeps each wait short, the
  // final sync's included, where one sync of a large file waits long.
  bool SyncSoFar() {
    synced_ = written_;
    return std::fflush(file_) == 0 && fdatasync(fileno(file_)) == 0;
  }

  std::FILE* file_ = nullptr;
  bool inPlace_;
  std::uint64_t written_ = 0;
  std::uint64_t synced_ = 0;
};

class StandardOpener : public SinkOpener {
 public:
  std::unique_ptr<ByteSink> Open(const std::string& path, Mode mode) override { return FileSink::Open(path, mode); }
};

// The file a name finally refers to, following symbolic links.
fs::path FollowLinks(fs::path path) {
  std::error_code error;
  for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(path, error); ++hop) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// Writes every line followed by CR LF in pieces of the buffer's size, a step of the pace after each line
// and a piece after each piece written. Its buffer is made before anything is written.
class LineWriter {
 public:
  LineWriter() { buffer_.reserve(kWriteBuffer + 2); }

  bool Write(const LineStore& lines, ByteSink& sink, WorkPace& pace) {
    for (int i = 0; i < lines.Count(); ++i) {
      for (std::string_view rest = lines[i]; !rest.empty();) {
        const std::size_t taken = std::min(rest.size(), kWriteBuffer - buffer_.size());
        buffer_.append(rest.substr(0, taken));
        rest.remove_prefix(taken);
        if (buffer_.size() == kWriteBuffer && !WriteOut(sink, pace)) return false;
      }
      buffer_ += "\r\n";
      if (buffer_.size() >= kWriteBuffer && !WriteOut(sink, pace)) return false;
      pace.Step();
    }
    return buffer_.empty() || WriteOut(sink, pace);
  }

 private:
  bool WriteOut(ByteSink& sink, WorkPace& pace) {
    const bool written = sink.Write(buffer_);
    buffer_.clear();
    pace.Piece();
    return written;
  }

  std::string buffer_;
};

bool WriteAndClose(LineWriter& writer, const LineStore& lines, ByteSink& sink, WorkPace& pace) {
  const bool written = writer.Write(lines, sink, pace);
  const bool closed = sink.Close(pace);
  return written && closed;
}

// A new file beside target, named after it; null when none can be made, with
// denied set when the folder refuses new files (as opposed to, say, a full
// disk, where rewriting the file in place would risk losing it).
std::unique_ptr<ByteSink> OpenTemporary(const fs::path& target, SinkOpener& opener, fs::path& temporary,
                                        bool& denied) {
  std::random_device random;
  denied = false;
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    const std::string suffix = "." + std::to_string(random() % 1'000'000'000u) + ".tmp";
    temporary = target.parent_path() / ("." + target.filename().string() + suffix);
    errno = 0;
    if (auto sink = opener.Open(temporary.string(), SinkOpener::Mode::CreateNew)) return sink;
    if (errno != EEXIST) {
      denied = errno == EACCES || errno == EPERM;
      return nullptr;
    }
  }
  return nullptr;
}

bool HasWritePermission(fs::perms permissions) {
  return (permissions & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) != fs::perms::none;
}

bool OpensForWriting(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// A file with other names, or one that belongs to another user, keeps them
// only when written in place: a new file would take the one name and the
// saving user.
bool MustStayInPlace(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && (status.st_nlink > 1 || status.st_uid != geteuid());
}

// The folder of a file, to bring a rename in it to the disk.
fs::path FolderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

// Brings a rename in the folder to the disk. A file system that cannot sync
// a folder (EINVAL) has nothing to bring.
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

// The new file beside the target goes, however the save ends, unless it has taken the target's place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& path) : path_(path) {}
  ~TemporaryFile() {
    std::error_code error;
    if (!renamed_) fs::remove(path_, error);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  void Renamed() { renamed_ = true; }

 private:
  const fs::path& path_;
  bool renamed_ = false;
};

// The file a save replaces, held open across the rename: a rename that takes
// a large file's last name frees all its blocks in that one call, for a long
// time. Its blocks go afterwards, a piece at a time at the pace. One that
// cannot be opened for writing is freed by the rename, as before.
class ReplacedFile {
 public:
  explicit ReplacedFile(const fs::path& path) : fd_(::open(path.c_str(), O_WRONLY | O_CLOEXEC)) {}
  ~ReplacedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReplacedFile(const ReplacedFile&) = delete;
  ReplacedFile& operator=(const ReplacedFile&) = delete;

  // Cuts the file away from its end, a break of the pace after each piece,
  // once no name is left to it (another may have been given to it since the
  // save looked).
  void Free(WorkPace& pace) const {
    struct stat status {};
    if (fd_ < 0 || fstat(fd_, &status) != 0 || status.st_nlink != 0 || !S_ISREG(status.st_mode)) return;
    CutAtPace(fd_, status.st_size, 0, pace);
  }

 private:
  int fd_;
};

// Writes a new file beside the target and renames it over the target.
SaveResult ReplaceByRename(const fs::path& target, const fs::file_status& status, const LineStore& lines,
                           ByteSink& sink, const fs::path& temporary, WorkPace& pace) {
  TemporaryFile file(temporary);
  // Made before the text is written: once the new file has its place, nothing is left that can fail for memory.
  const fs::path folder = FolderOf(target);
  LineWriter writer;
  if (!WriteAndClose(writer, lines, sink, pace)) return SaveResult::WriteFailed;
  std::error_code error;
  if (fs::exists(status)) {
    fs::permissions(temporary, status.permissions(), error);
    if (error) return SaveResult::WriteFailed;
  }
  const ReplacedFile replaced(target);
  fs::rename(temporary, target, error);
  if (error) return SaveResult::WriteFailed;
  file.Renamed();
  const bool synced = SyncFolder(folder);
  replaced.Free(pace.PastReturn());
  return synced ? SaveResult::Saved : SaveResult::WriteFailed;
}

// Rewrites the file itself, after reserving room for the new text, so that a
// full disk fails before a byte of the old text is written over. From then
// on the write cannot be taken back: it goes on to its end.
SaveResult RewriteInPlace(const fs::path& target, bool exists, const LineStore& lines, SinkOpener& opener,
                          WorkPace& pace) {
  const auto sink = opener.Open(target.string(), exists ? SinkOpener::Mode::InPlace : SinkOpener::Mode::CreateNew);
  if (!sink) return SaveResult::CannotOpen;
  LineWriter writer;
  if (!sink->Reserve(lines.SavedSize())) return SaveResult::WriteFailed;
  return WriteAndClose(writer, lines, *sink, pace.PastReturn()) ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace

SinkOpener& StandardSinkOpener() {
  static StandardOpener opener;
  return opener;
}

SaveResult WriteTextFile(const std::string& fileName, const LineStore& lines, SinkOpener& opener, WorkPace& pace) {
  if (fileName.empty()) return SaveResult::NoFileName;
  const fs::path target = FollowLinks(fileName);
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) return SaveResult::CannotOpen;
  if (exists && (!HasWritePermission(status.permissions()) || !OpensForWriting(target))) return SaveResult::ReadOnly;
  if (exists && MustStayInPlace(target)) return RewriteInPlace(target, exists, lines, opener, pace);

  fs::path temporary;
  bool denied = false;
  if (auto sink = OpenTemporary(target, opener, temporary, denied)) {
    return ReplaceByRename(target, status, lines, *sink, temporary, pace);
  }
  // Only the file itself is writable: rewrite it in place.
  if (!denied) return SaveResult::CannotOpen;
  return RewriteInPlace(target, exists, lines, opener, pace);
}

}  // namespace editor
