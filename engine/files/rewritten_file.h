#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The file that one of the program's writers writes anew (an engine file, a
// report, the output file): opened empty, as a truncating open leaves it, but
// with no long pause in any one system call. Truncating a large file frees
// all its blocks in that one call (hundreds of milliseconds for a gigabyte on
// ext4), so the old bytes of a regular file are cut away kCutStep at a time,
// with a seldom boundary (progress/work_progress.h) between two steps; a file
// of up to kCutStep goes in one call and reaches none. And ext4 marks a file
// cut to nothing and writes it out whole in the call that next closes it,
// however much was written since (auto_da_alloc), so the descriptor that cut
// it is closed before a byte is written, through a descriptor of its own. A
// device or a pipe is opened as it is.
class RewrittenFile {
 public:
  static constexpr std::uint64_t kCutStep = 16 << 20;

  RewrittenFile() = default;
  ~RewrittenFile() { close(); }
  RewrittenFile(const RewrittenFile&) = delete;
  RewrittenFile& operator=(const RewrittenFile&) = delete;

  // Opens path for writing, creating it when missing and emptying it when
  // not. False, nothing open, when it cannot be opened or emptied (or one is
  // open already). A stop at one of the steps' boundaries cuts the rest at
  // once and goes on, nothing open.
  bool open(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }

  // Writes all the bytes; false when they could not all be written (a full
  // disk, nothing open).
  bool write(std::string_view bytes);

  // False when the close failed or nothing was open.
  bool close();

 private:
  bool cutInSteps(std::uint64_t size);
  void goOnThroughFreshDescriptor(const std::string& path);

  int fd_ = -1;
};

}  // namespace engine
