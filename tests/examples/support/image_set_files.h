#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A directory of its own for one test's generated files, removed with
// everything in it when the object goes. While it lives, the engine's
// training, retraining and recognition file names point into it.
class ExampleFiles {
 public:
  ExampleFiles();
  ~ExampleFiles();
  ExampleFiles(const ExampleFiles&) = delete;
  ExampleFiles& operator=(const ExampleFiles&) = delete;

  std::string path(const std::string& name) const;

  // The bytes of the file, as written.
  static std::string bytes(const std::string& path);

  // The current training, retraining and recognition file, as written.
  std::string training() const;
  std::string retraining() const;
  std::string recognition() const;

 private:
  std::filesystem::path directory_;
};

// CR LF line breaks turned into "\n".
std::string withoutCarriageReturns(const std::string& text);

// The part of a file text after its comment section (after the second '*').
std::string afterComment(const std::string& text);

// The data characters of a file text: everything after the comment section
// except blanks, tabs and line breaks, with a training file's count left out.
std::string dataCharacters(const std::string& text, bool hasCount);

// The data characters cut into vectors of n.
std::vector<std::string> vectorsOf(const std::string& text, bool hasCount, std::size_t n);

// The 0-based positions of the '1' characters.
std::vector<int> onesOf(const std::string& vector);

// Whether the next draw of the shared sequence is its draw number `index`
// (from 1): empty when it is, else a failure text.
std::string nextDrawIs(int index);

// Runs the test case again in a process of its own that starts as the
// program does, so that the shared random sequence starts at its first draw,
// and there calls check; the case fails with check's text unless check
// returns an empty text. The case's steps before the call run in both
// processes.
void ExpectFromStartUp(const std::function<std::string()>& check);

}  // namespace testing_support
