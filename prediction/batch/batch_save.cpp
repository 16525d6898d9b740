/*
 * Writes the current settings as a batch file in the layout the reader expects: the format remark,
 * the data values one per line behind a tab, the input names, and a closing description of the run
 * codes. The reader stops after the counted names, so that trailing description is never read
 * back. BatchWriter formats each line and collects the names that hold blanks, since a later read
 * would split them into several words.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "prediction/batch/batch_files.h"
#include "prediction/settings.h"
#include "engine/files/text_writer.h"
#include "progress/work_progress.h"

namespace {

constexpr std::string_view formatDescription =
    "*\n"
    "Format\n"
    "\t Section 1: Remark section.\n"
    "\t Section 2: Data section:\n"
    "\t\t Output File Name\n"
    "\t\t Precision\n"
    "\t\t Trend\n"
    "\t\t Batch Run Code\n"
    "\t\t Number of Files\n"
    "\t\t file1.txt\n"
    "\t\t fileN.txt\n"
    "\t\t ...\n"
    "\t\t fileN.txt\n"
    "*\n\n";

constexpr std::string_view runCodeDescription =
    "\n\n\n\n Batch Run Code, 4 digits:\n"
    "\t Meaning of the last two digits:\n"
    "\t Real\n"
    "\t\t + Linear\t\t1\n"
    "\t\t - Linear \t\t2\n"
    "\t\t 0 Linear\t\t3\n"
    "\t\t + Exponential\t4\n"
    "\t\t - Exponential\t5\n"
    "\t\t 0 Exponential\t6\n"
    "\t\t + Linear Enumerative\t\t7\n"
    "\t\t - Linear Enumerative\t\t8\n"
    "\t\t 0 Linear Enumerative\t\t9\n"
    "\t Integer\n"
    "\t\t + Linear\t\t10\n"
    "\t\t - Linear \t\t11\n"
    "\t\t 0 Linear\t\t12\n"
    "\t\t + Linear Enumerative\t\t13\n"
    "\t\t - Linear Enumerative\t\t14\n"
    "\t\t 0 Linear Enumerative\t\t15\n"
    "\t AvgMax\n"
    "\t\t + Real Linear\t\t16\n"
    "\t\t - Real Linear \t17\n"
    "\t\t 0 Real Linear\t\t18\n"
    "\t\t + Real Exponential\t19\n"
    "\t\t - Real Exponential\t20\n"
    "\t\t 0 Real Exponential\t21\n"
    "\t\t + Integer Linear\t\t22\n"
    "\t\t - Integer Linear \t23\n"
    "\t\t 0 Integer Linear\t\t24\n"
    "\t\t + Integer Enumerative\t\t25\n"
    "\t\t - Integer Enumerative\t\t26\n"
    "\t\t 0 Integer Enumerative\t\t27\n"
    "\n\t Meaning of the first two digits: mutiple prediction\n"
    "\t 3-Average\n"
    "\t\t + Real Linear\t\t301\n"
    "\t\t - Real Linear \t302\n"
    "\t\t 0 Real Linear\t\t303\n"
    "\t\t + Real Exponential\t304\n"
    "\t\t - Real Exponential\t305\n"
    "\t\t 0 Real Exponential\t306\n"
    "\t\t + Integer Linear\t\t310\n"
    "\t\t - Integer Linear \t311\n"
    "\t\t 0 Integer Linear\t\t312\n"
    "\t 10-Average\n"
    "\t\t + Real Linear\t\t1001\n"
    "\t\t - Real Linear \t1002\n"
    "\t\t 0 Real Linear\t\t1003\n"
    "\t\t + Real Exponential\t1004\n"
    "\t\t - Real Exponential\t1005\n"
    "\t\t 0 Real Exponential\t1006\n"
    "\t\t + Integer Linear\t\t1010\n"
    "\t\t - Integer Linear \t1011\n"
    "\t\t 0 Integer Linear\t\t1012\n";

class BatchWriter {
 public:
  explicit BatchWriter(TextWriter& out) : out_(out) {}

  void number(int value) {
    out_ << "\t";
    out_.whole(value);
    out_ << "\n";
  }
  // A name on a line of its own after `indent`.
  void name(std::string_view indent, const std::string& text) {
    progress::atBoundary();
    out_ << indent << text << "\n";
    // Space, tab and newline are checked because a read ends a name at white space: "my data.txt"
    // would come back as "my" and "data.txt".
    if (std::any_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; }))
      namesWithBlanks.push_back(text);
  }

  std::vector<std::string> namesWithBlanks;

 private:
  TextWriter& out_;
};

// The current directory, to be joined to a listed name; empty when unknown.
std::string DirectoryPrefix() {
  // An error or an empty path gives an empty prefix, and the names are then written as listed. A
  // path such as /home/u/data gains a slash and becomes /home/u/data/.
  std::error_code error;
  std::string directory = std::filesystem::current_path(error).string();
  if (error || directory.empty()) return {};
  if (directory.back() != '/') directory.push_back('/');
  return directory;
}

void WriteInputNames(BatchWriter& writer, InputChoice choice) {
  PredictionSettings& settings = predictionSettings;
  // File Input always writes a count of 1 and its one name. A choice other than file or directory
  // writes neither a count nor any names.
  if (choice == InputChoice::file) {
    writer.number(1);
    writer.name("\t", settings.inputFileName);
    return;
  }
  if (choice != InputChoice::directory) return;
  const std::size_t count = settings.listedFileCount();
  writer.number(static_cast<int>(count));
  const bool fullPaths = settings.batchFullPaths;
  // The flag is cleared before any name is written, so only the first save after it was set writes
  // full paths. Later saves write the names as listed.
  settings.batchFullPaths = false;
  const std::string prefix = fullPaths ? DirectoryPrefix() : std::string();
  for (std::size_t i = 0; i < count; ++i) {
    // Full paths get two tabs. The reader skips leading blanks, so the deeper indent does not
    // change what is read.
    if (fullPaths) writer.name("\t\t", prefix + settings.inputFileList[i]);
    else writer.name("\t", settings.inputFileList[i]);
  }
}

}  // namespace

BatchSave SaveBatchFile(InputChoice choice) {
  const PredictionSettings& settings = predictionSettings;
  TextWriter out;
  // A file that cannot be opened returns the default result: not written, and no names.
  if (!out.open(settings.batchFileName)) return {};
  BatchWriter writer(out);
  out << formatDescription;
  writer.name("\t", settings.resultsFileName);
  writer.number(settings.precision);
  writer.number(settings.trend);
  // The run code saved is the one last run, placed where the reader takes the run code from.
  writer.number(settings.lastRunCode);
  WriteInputNames(writer, choice);
  out << runCodeDescription;
  return {out.close(), std::move(writer.namesWithBlanks)};
}
