/*
 * Supports the image set tests: ExampleFiles points the engine's three file names into a temporary
 * directory of its own and reads them back, and the free functions drop CR before LF, skip the
 * starred comment section and the count, and cut the remaining characters into fixed-length
 * vectors. nextDrawIs and ExpectFromStartUp tie checks to the shared random sequence as a fresh
 * process sees it.
 */
#include "image_set_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/settings.h"
#include "engine/store/random_generator.h"
#include "fresh_process.h"

namespace testing_support {

ExampleFiles::ExampleFiles() {
  // The process id separates reruns in fresh processes, the serial separates objects within one
  // process.
  static std::atomic<int> serial{0};
  directory_ = std::filesystem::temp_directory_path() /
               ("qv-examples-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::create_directories(directory_);
  // Only the names change; nothing is written until a generator runs.
  engineSettings.trainingFileName = path("example.trn");
  engineSettings.retrainingFileName = path("example.rtn");
  engineSettings.recognitionFileName = path("example.rec");
}

ExampleFiles::~ExampleFiles() {
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

std::string ExampleFiles::path(const std::string& name) const { return (directory_ / name).string(); }

std::string ExampleFiles::bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ExampleFiles::training() const { return bytes(engineSettings.trainingFileName); }
std::string ExampleFiles::retraining() const { return bytes(engineSettings.retrainingFileName); }
std::string ExampleFiles::recognition() const { return bytes(engineSettings.recognitionFileName); }

std::string withoutCarriageReturns(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before LF is dropped; a lone CR stays.
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  }
  return out;
}

std::string afterComment(const std::string& text) {
  const auto first = text.find('*');
  const auto second = first == std::string::npos ? first : text.find('*', first + 1);
  // Empty when the text has fewer than two stars.
  return second == std::string::npos ? std::string() : text.substr(second + 1);
}

std::string dataCharacters(const std::string& text, bool hasCount) {
  std::string data;
  for (char c : afterComment(text)) {
    if (!std::isspace(static_cast<unsigned char>(c))) data += c;
  }
  if (!hasCount) return data;
  // The count is the first word after the comment; it is followed by white space.
  const std::string rest = afterComment(text);
  const auto start = rest.find_first_not_of(" \t\r\n");
  const auto end = rest.find_first_of(" \t\r\n", start);
  // The count is the first run of non-space characters, so dropping its length from the front of
  // data removes it: for "1387\n\n0101" that is 4 characters.
  return data.substr(end - start);
}

std::vector<std::string> vectorsOf(const std::string& text, bool hasCount, std::size_t n) {
  const std::string data = dataCharacters(text, hasCount);
  std::vector<std::string> vectors;
  // A trailing piece shorter than n is dropped.
  for (std::size_t at = 0; at + n <= data.size(); at += n) vectors.push_back(data.substr(at, n));
  return vectors;
}

std::vector<int> onesOf(const std::string& vector) {
  std::vector<int> ones;
  for (std::size_t i = 0; i < vector.size(); ++i) {
    if (vector[i] == '1') ones.push_back(static_cast<int>(i));
  }
  return ones;
}

std::string nextDrawIs(int index) {
  // Takes a draw from the shared sequence, so each call moves the sequence on.
  if (engine::randomNext() == DrawOfAFreshProcess(index)) return {};
  return "the next draw is not draw " + std::to_string(index) + "\n";
}

void ExpectFromStartUp(const std::function<std::string()>& check) {
  // When RerunInAFreshProcess reports true, this process leaves the check to the fresh run;
  // otherwise check runs here.
  if (RerunInAFreshProcess()) return;
  EXPECT_EQ(check(), "");
}

}  // namespace testing_support
