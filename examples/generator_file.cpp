/*
 * Writes a generator's text through a C stdio stream, turning each newline into CR LF. The first
 * failed write sets failed_, and finish() reports it. After a failure, or when the file never
 * opened, put() drops every later byte.
 */
#include "examples/generator_file.h"

#include <charconv>

GeneratorFile::GeneratorFile(const std::string& name) : file_(std::fopen(name.c_str(), "wb")) {}

// An unfinished file is still closed here; the result is dropped, and after an earlier finish()
// this call only returns 1.
GeneratorFile::~GeneratorFile() { finish(); }

void GeneratorFile::put(char c) {
  if (file_ == nullptr || failed_) return;
  // CR goes out before the LF, and either failure marks the whole file failed.
  if (c == '\n' && std::fputc('\r', file_) == EOF) failed_ = true;
  if (std::fputc(c, file_) == EOF) failed_ = true;
}

GeneratorFile& GeneratorFile::operator<<(std::string_view text) {
  for (char c : text) put(c);
  return *this;
}

GeneratorFile& GeneratorFile::operator<<(char c) {
  put(c);
  return *this;
}

GeneratorFile& GeneratorFile::operator<<(long long value) {
  char digits[24];
  // Any long long takes at most 20 characters with its sign, so to_chars never runs out of the 24
  // here.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

int GeneratorFile::finish() {
  if (file_ == nullptr) return 1;
  const bool closed = std::fclose(file_) == 0;
  // Clearing the pointer stops a second finish(), such as the destructor's, from closing the
  // stream twice.
  file_ = nullptr;
  if (!closed) failed_ = true;
  return failed_ ? 1 : 0;
}
