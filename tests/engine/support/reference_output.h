#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

// The reference recogniser's own output file: opening and closing, the run
// separator, the echo with the line breaker and the result lines. It writes
// to `outputFileName`, never to the engine's output file, so that the two
// files can be compared.
namespace reference {

extern std::string outputFileName;
extern std::ofstream outputFile;

// 0 when the stream is usable after opening (created or truncated), else 1.
// Opening while open fails and marks the stream unusable until it is closed.
int openOutputFile();
// Closes the stream when open; 0.
int closeOutputFile();

// Writes text with every "\n" as CR LF.
void put(std::string_view text);
void putNumber(std::uint64_t value);
void putSigned(std::int64_t value);

// The line breaker of the current engine settings.
bool lineStartsAt(std::int64_t position);
void breakBefore(std::int64_t position);
void breakAfter(std::int64_t position);

// The x's of a recognition vector: first x and count of x's; -1 and 0 when none.
struct Section {
  std::int32_t start = -1;
  std::int32_t length = 0;
};

// The vector as read, with a break before every line start, on a line of its own.
void echoRecognitionVector(const std::string& vector);

void printVectorWithBreaks(const std::string& vector);
void printBest(std::int64_t ties, std::uint32_t energy, const std::string& vector);
void printCandidate(std::uint32_t runningBest, std::uint32_t energy, const std::string& vector);
void printRetrieval(std::uint32_t energy, const std::string& vector);
void printLocalMinimum(const std::string& vector, std::uint32_t energy, std::uint64_t steps);

}  // namespace reference
