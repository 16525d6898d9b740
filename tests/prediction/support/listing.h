#pragma once

#include <string>
#include <vector>

#include "prediction/settings.h"

// An engine output file of one user-defined-output run: the run separator,
// the echoed recognition vector, then the distribution listing of the
// given candidate lines ("bits     score").
inline std::string engineListing(const std::vector<std::string>& candidates, const std::string& echo = "0000011111xxxxxxxxxx") {
  std::string text = "\r\n ---------------------------- \r\n" + echo + "\r\n User defined output neural patterns: \r\n";
  for (const std::string& line : candidates) text += line + "\r\n";
  return text + " End of the Distribution \r\n";
}

// Report lines as the tests expect them ("\n" stands for CR LF).
inline const std::string columns = "Possibility              Confidence*Probability  \n";
inline const std::string dashes = "---------------------------------------------------\n";

// Items 4 to 6 of a report of one variable.
inline std::string summary(const std::string& average, const std::string& best, const std::string& weight,
                           const std::string& error = "0.605") {
  return "Weighted Average\n" + average + "  \nHighest Probability\n" + best + "  " + weight +
         "\nError of each number\n" + error + "  \n";
}

// Sets the range of variable c (below variableCount) as an encoder leaves it.
inline void setRange(std::size_t c, float minimum, float maximum) {
  PredictionSettings& settings = predictionSettings;
  settings.reserveRanges(settings.variableCount);
  settings.variableMin[c] = minimum;
  settings.variableMax[c] = maximum;
}
