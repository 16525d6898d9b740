#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The file one generator writes: created or truncated on open, every "\n"
// written as CR LF, buffered by the C library. A generator returns finish()'s
// result: 0 when the file opened and every byte reached it, 1 when it could
// not be opened or a write or the close failed.
class GeneratorFile {
 public:
  explicit GeneratorFile(const std::string& name);
  ~GeneratorFile();
  GeneratorFile(const GeneratorFile&) = delete;
  GeneratorFile& operator=(const GeneratorFile&) = delete;

  // False when the file could not be created or truncated; the generator
  // then returns 1 at once.
  bool opened() const { return file_ != nullptr; }

  GeneratorFile& operator<<(std::string_view text);
  GeneratorFile& operator<<(char c);
  GeneratorFile& operator<<(long long value);
  GeneratorFile& operator<<(int value) { return *this << static_cast<long long>(value); }

  // Closes the file; 0 when it opened and was written whole, else 1.
  int finish();

 private:
  void put(char c);

  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

// Text pieces written one after the other.
template <typename Pieces>
void WritePieces(GeneratorFile& file, const Pieces& pieces) {
  for (std::string_view piece : pieces) file << piece;
}
