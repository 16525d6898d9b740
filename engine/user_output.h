#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/distribution_table.h"
#include "engine/energy.h"
#include "engine/line_breaker.h"
#include "engine/section_patterns.h"
#include "engine/weights.h"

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
  // winner (the first of the highest scores) fills the section of printed.
  Result UserDefinedOutput(const std::string& vector, engine::Section section, const engine::WeightRow& weights,
                           bool print, engine::PrintedVector& printed);

 private:
  // The table as the file holds it now; read again only when the file changed.
  void LoadDistribution();

  struct FileStamp {
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
  };

  engine::DistributionTable Distribution;
  std::optional<FileStamp> loadedStamp_;
  std::string loadedName_;
};

extern RecognitionClass recognizer;
