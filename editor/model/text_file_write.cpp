#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "editor/model/text_file.h"

namespace editor {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kWriteBuffer = 1 << 16;
constexpr int kMaxLinkHops = 40;
constexpr int kTemporaryNameTries = 8;

class FileSink : public ByteSink {
 public:
  FileSink(std::FILE* file, bool inPlace) : file_(file), inPlace_(inPlace) {}
  ~FileSink() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  bool Write(std::string_view bytes) override {
    written_ += bytes.size();
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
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
  bool Close() override {
    const int fd = fileno(file_);
    bool stored = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    // An in-place file loses what lay behind the new text; then the bytes go to the disk.
    if (stored && inPlace_) stored = ftruncate(fd, static_cast<off_t>(written_)) == 0;
    stored = stored && fsync(fd) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return stored && closed;
  }

 private:
  std::FILE* file_;
  bool inPlace_;
  std::uint64_t written_ = 0;
};

class StandardOpener : public SinkOpener {
 public:
  std::unique_ptr<ByteSink> Open(const std::string& path, Mode mode) override {
    if (mode == Mode::CreateNew) {
      std::FILE* file = std::fopen(path.c_str(), "wbx");
      return file != nullptr ? std::make_unique<FileSink>(file, false) : nullptr;
    }
    // For writing from the start, without truncating: the old text stays until it is written over.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<FileSink>(file, true);
  }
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

bool WriteLines(const LineStore& lines, ByteSink& sink) {
  std::string buffer;
  buffer.reserve(kWriteBuffer);
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines[i];
    if (buffer.size() + line.size() + 2 > kWriteBuffer) {
      if (!sink.Write(buffer)) return false;
      buffer.clear();
    }
    if (line.size() + 2 > kWriteBuffer) {
      if (!sink.Write(line)) return false;
    } else {
      buffer += line;
    }
    buffer += "\r\n";
  }
  return sink.Write(buffer);
}

bool WriteAndClose(const LineStore& lines, ByteSink& sink) {
  const bool written = WriteLines(lines, sink);
  const bool closed = sink.Close();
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

// Brings a rename in the folder to the disk. A file system that cannot sync
// a folder (EINVAL) has nothing to bring.
bool SyncFolder(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

// Writes a new file beside the target and renames it over the target.
SaveResult ReplaceByRename(const fs::path& target, const fs::file_status& status, const LineStore& lines,
                           ByteSink& sink, const fs::path& temporary) {
  std::error_code error;
  bool stored = WriteAndClose(lines, sink);
  if (stored && fs::exists(status)) {
    fs::permissions(temporary, status.permissions(), error);
    stored = !error;
  }
  if (stored) {
    fs::rename(temporary, target, error);
    if (error) {
      stored = false;
    } else {
      return SyncFolder(target) ? SaveResult::Saved : SaveResult::WriteFailed;
    }
  }
  fs::remove(temporary, error);
  return SaveResult::WriteFailed;
}

// Rewrites the file itself, after reserving room for the new text, so that a
// full disk fails before a byte of the old text is written over.
SaveResult RewriteInPlace(const fs::path& target, bool exists, const LineStore& lines, SinkOpener& opener) {
  const auto sink = opener.Open(target.string(), exists ? SinkOpener::Mode::InPlace : SinkOpener::Mode::CreateNew);
  if (!sink) return SaveResult::CannotOpen;
  if (!sink->Reserve(lines.SavedSize())) return SaveResult::WriteFailed;
  return WriteAndClose(lines, *sink) ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace

SinkOpener& StandardSinkOpener() {
  static StandardOpener opener;
  return opener;
}

SaveResult WriteTextFile(const std::string& fileName, const LineStore& lines, SinkOpener& opener) {
  if (fileName.empty()) return SaveResult::NoFileName;
  const fs::path target = FollowLinks(fileName);
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) return SaveResult::CannotOpen;
  if (exists && (!HasWritePermission(status.permissions()) || !OpensForWriting(target))) return SaveResult::ReadOnly;
  if (exists && MustStayInPlace(target)) return RewriteInPlace(target, exists, lines, opener);

  fs::path temporary;
  bool denied = false;
  if (auto sink = OpenTemporary(target, opener, temporary, denied)) {
    return ReplaceByRename(target, status, lines, *sink, temporary);
  }
  // Only the file itself is writable: rewrite it in place.
  if (!denied) return SaveResult::CannotOpen;
  return RewriteInPlace(target, exists, lines, opener);
}

}  // namespace editor
