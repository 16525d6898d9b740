/*
 * Holds the fixed text that the report writer prints around its numbers, as compile-time
 * string_view constants.
 */
#pragma once

#include <string_view>

// The fixed lines of the prediction reports.

inline constexpr std::string_view reportColumnsLine = "Possibility              Confidence*Probability  \n";
// Closes the candidate list, and also follows the advice when no candidate was found.
inline constexpr std::string_view reportDashLine = "---------------------------------------------------\n";
inline constexpr std::string_view reportAverageLine = "Weighted Average\n";
inline constexpr std::string_view reportBestLine = "Highest Probability\n";
inline constexpr std::string_view reportErrorLine = "Error of each number\n";
// Opens with a newline and a row of asterisks; the caller writes the input file name right after
// it.
inline constexpr std::string_view reportListHeading = "\n********************************************\nInput file: ";

// Printed in place of the averages when the listing holds no candidate.
inline constexpr std::string_view reportAdvice =
    "\n\nCan not make a Prediction.\n"
    "To get a prediction, you can:\n"
    "\t(1) Add more data;\n"
    "If you do not have more data; then click 'Data/Link' and: \n"
    "\t(2) Reduce Trend; or/and\n"
    "\t(3) Reduce Precision level;\n"
    "You may also consider:\n"
    "\t(4) Reduce the number of variables in your data set.\n"
    "See the User's Guide\n";
