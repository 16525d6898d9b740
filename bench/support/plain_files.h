#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The plain references of the benches: the same bytes as a command reads or writes, moved by the C library
// in blocks and nothing else done with them.
namespace plain_files {

inline constexpr std::size_t kBlock = 1 << 20;

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// Reads the whole file; returns its size.
inline std::uint64_t Read(const std::string& path) {
  std::vector<char> block(kBlock);
  std::uint64_t total = 0;
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return 0;
  for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), file.get())) > 0;) total += n;
  return total;
}

// Writes the bytes as a new file; with `sync` they are on the disk when it returns, as a save's are.
inline void Write(const std::string& path, std::string_view bytes, bool sync) {
  const File file(std::fopen(path.c_str(), "wb"));
  if (!file) return;
  for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
    const std::string_view block = bytes.substr(at, kBlock);
    std::fwrite(block.data(), 1, block.size(), file.get());
  }
  std::fflush(file.get());
  if (sync) ::fsync(::fileno(file.get()));
}

// Reads one file and writes its bytes into another.
inline void Copy(const std::string& from, const std::string& to) {
  std::vector<char> block(kBlock);
  const File in(std::fopen(from.c_str(), "rb"));
  const File out(std::fopen(to.c_str(), "wb"));
  if (!in || !out) return;
  for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), in.get())) > 0;)
    std::fwrite(block.data(), 1, n, out.get());
}

}  // namespace plain_files
