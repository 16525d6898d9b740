#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/recognition/distribution_table.h"
#include "engine/recognition/energy.h"
#include "engine/recognition/recognition_frame.h"

// Owner of the user-distribution table between recognition vectors.
class RecognitionClass {
 public:
  struct Result {
    engine::Energy energy = 0;
    std::int64_t ties = 0;
  };

  // Scores every output pattern for one vector: each stored pattern whose
  // ones outside the section are ones of the vector votes, with the weight of
  // its distance, for the first output pattern equal to its part inside the
  // section. With print, writes the listing of the patterns that scored. The
  // winner (the first of the highest scores) fills the section of v.printed.
  Result UserDefinedOutput(const engine::RecognitionVector& v, bool print);

  // A new run reads the user-distribution file afresh, however recently it
  // was read (file times are too coarse to tell a rewrite within a run apart).
  void StartRun() { loadedStamp_.reset(); }

 private:
  // The table as the file holds it now: read at the first vector of a run and
  // again whenever the file's size or time has changed since.
  void LoadDistribution();

  struct FileStamp {
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
  };

  // Makes every score 0 again for a table of `count` patterns: only the
  // scores noted since, so that a vector costs what its own patterns cost,
  // whatever the size of the table.
  void clearScores(std::int32_t count);

  engine::DistributionTable Distribution;
  std::optional<FileStamp> loadedStamp_;
  std::string loadedName_;
  // By output pattern, 0 but where listed in scored_ (a pattern may be
  // listed more than once, and listed with a score of 0).
  std::vector<engine::Energy> scores_;
  std::vector<std::int32_t> scored_;
};

extern RecognitionClass recognizer;
