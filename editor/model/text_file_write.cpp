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
  explicit FileSink(std::FILE* file) : file_(file) {}
  ~FileSink() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  bool Write(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  }
  bool Close() override {
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return flushed && closed;
  }

 private:
  std::FILE* file_;
};

class StandardOpener : public SinkOpener {
 public:
  std::unique_ptr<ByteSink> Open(const std::string& path, Mode mode) override {
    std::FILE* file = std::fopen(path.c_str(), mode == Mode::CreateNew ? "wbx" : "wb");
    if (file == nullptr) return nullptr;
    return std::make_unique<FileSink>(file);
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
    const std::string& line = lines[i];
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

  fs::path temporary;
  bool denied = false;
  if (auto sink = OpenTemporary(target, opener, temporary, denied)) {
    bool stored = WriteAndClose(lines, *sink);
    if (stored && exists) {
      fs::permissions(temporary, status.permissions(), error);
      stored = !error;
    }
    if (stored) {
      fs::rename(temporary, target, error);
      stored = !error;
    }
    if (!stored) fs::remove(temporary, error);
    return stored ? SaveResult::Saved : SaveResult::WriteFailed;
  }

  if (!denied) return SaveResult::CannotOpen;
  // Only the file itself is writable: rewrite it in place.
  const auto sink = opener.Open(target.string(), exists ? SinkOpener::Mode::TruncateExisting : SinkOpener::Mode::CreateNew);
  if (!sink) return SaveResult::CannotOpen;
  return WriteAndClose(lines, *sink) ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace editor
