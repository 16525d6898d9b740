#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "reference_output.h"

// Energy, candidate builders, keep-best and the one-neuron scorers of the
// reference recogniser. Every energy walks the whole store again, reading it
// through the lists' cursors.
namespace reference {

// Sum of the weights of the stored patterns contained in the candidate, added
// in 64 bits and saturated at 4,294,967,295. Stored positions outside the
// vector count as not set.
std::uint32_t energy(std::int32_t ones, const std::string& candidate);

// Number of '1's of the whole vector.
std::int32_t countOnes(const std::string& vector);

// Writes '0' over the section, then '1' at the given positions; the ones of
// the whole vector.
std::int32_t setCandidate(std::span<const std::int32_t> positions, Section section, std::string& vector);

// Position start + j holds bit j of number for j = 0 .. length - 1; the ones of
// the whole vector. insideOnes: the '1's inside the section.
std::int32_t setBinaryCandidate(std::uint64_t number, Section section, std::string& vector,
                                std::int32_t& insideOnes);

// Highest number of the binary enumeration of a section of `length`: every
// filling but all '0' and all '1' up to 30 positions, else the first 30
// positions only. Below 1 (no candidates) for lengths 0 and 1.
std::int64_t lastBinaryCandidate(std::int32_t length);

struct Best {
  std::uint32_t energy = 0;
  std::int64_t ties = 0;
  std::string candidate;
};

// Best energy 0, no ties, the vector as best candidate.
void copyCandidate(Best& best, const std::string& vector);
void keepBest(Best& best, std::uint32_t energy, const std::string& candidate);

// Calls visit(positions) for every set of `size` (1 to 4) positions of the
// section, the highest position in the outermost loop.
template <class Visit>
void forEachSet(int size, Section section, Visit&& visit) {
  const std::int32_t s = section.start;
  const std::int32_t end = section.start + section.length;
  if (size == 1) {
    for (std::int32_t p = s; p < end; ++p) {
      const std::int32_t set[] = {p};
      visit(std::span<const std::int32_t>(set));
    }
  } else if (size == 2) {
    for (std::int32_t p2 = s + 1; p2 < end; ++p2)
      for (std::int32_t p1 = s; p1 < p2; ++p1) {
        const std::int32_t set[] = {p2, p1};
        visit(std::span<const std::int32_t>(set));
      }
  } else if (size == 3) {
    for (std::int32_t p3 = s + 2; p3 < end; ++p3)
      for (std::int32_t p2 = s + 1; p2 < p3; ++p2)
        for (std::int32_t p1 = s; p1 < p2; ++p1) {
          const std::int32_t set[] = {p3, p2, p1};
          visit(std::span<const std::int32_t>(set));
        }
  } else if (size == 4) {
    for (std::int32_t p4 = s + 3; p4 < end; ++p4)
      for (std::int32_t p3 = s + 2; p3 < p4; ++p3)
        for (std::int32_t p2 = s + 1; p2 < p3; ++p2)
          for (std::int32_t p1 = s; p1 < p2; ++p1) {
            const std::int32_t set[] = {p4, p3, p2, p1};
            visit(std::span<const std::int32_t>(set));
          }
  }
}

struct Score {
  std::uint32_t energy = 0;
  std::int64_t ties = 0;
};

// One-neuron-one-class scoring of a vector whose section has been built with
// a single '1' at its start (ones counts it). Leaves the winner set in the
// vector; listed writes a list-all line per position with a score.
Score scoreOneNeuron(Section section, std::int32_t ones, std::string& vector, bool listed);

// Adds a weight to a score, cut at the scorers' ceiling of 2,100,000,000.
std::uint32_t addCapped(std::uint32_t score, std::int32_t weight);

// The first highest score above 0 (winner -1 when every score is 0), and how
// many scores equal the highest (all of them when every score is 0).
struct ArgMax {
  Score score;
  std::int64_t winner = -1;
};
ArgMax argMax(const std::vector<std::uint32_t>& scores);

// A stored position holds '1' in the vector; positions outside it do not.
bool isSet(const std::string& vector, std::int32_t position);
bool inside(Section section, std::int32_t position);

}  // namespace reference
