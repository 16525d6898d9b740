/*
 * Drives every recognition mode through one frame, runFrame, which runs the file tests, opens the
 * recognition file, checks that something is trained, writes a separator and hands each vector
 * with its section to a per-mode work function. The work functions fill the section with sets of
 * one to four positions, with every binary number, in one scored pass from a single '1', or from a
 * random start improved one position at a time.
 */
#include "reference_drivers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "engine/files/data_file_tests.h"
#include "engine/store/pattern_store.h"
#include "engine/store/random_generator.h"
#include "engine/settings.h"
#include "reference_energy.h"
#include "reference_output.h"
#include "reference_reading.h"
#include "reference_user_output.h"

namespace reference {
namespace {

// Which steps of runFrame a driver takes: the two file tests, owning the output file, and echoing
// each vector.
struct Frame {
  bool testsDistribution = false;
  bool testsRecognition = true;
  bool ownsOutputFile = false;
  bool echoes = true;
};

using VectorWork = std::function<void(std::string& vector, Section section)>;

// The frame shared by every driver: tests, opening, the nothing-trained
// check, the run separator, the loop over the vectors and closing.
int runFrame(const Frame& frame, const VectorWork& work) {
  // Return codes: 4 for a failed distribution test, checked first; 1 for a failed recognition
  // test, a neuron count outside 2 to 100000, or a file that will not open; 2 when nothing is
  // trained; 3 when the stream goes bad.
  if (frame.testsDistribution && kv_TestDistributionFile() != 0) return 4;
  if (frame.testsRecognition && kv_TestRecognitionFile() != 0) return 1;
  if (engineSettings.neuronCount < 2 || engineSettings.neuronCount > 100000) return 1;
  std::ifstream in(engineSettings.recognitionFileName, std::ios::binary);
  if (!in) return 1;
  if (frame.ownsOutputFile && openOutputFile() != 0) return 1;
  if (sizeList.IsEmpty()) {
    if (frame.ownsOutputFile) closeOutputFile();
    return 2;
  }
  put("\n ---------------------------- \n");
  if (!outputFile.good()) {
    if (frame.ownsOutputFile) closeOutputFile();
    return 3;
  }
  // first holds the next vector's first non-blank character; each read starts from it, and the
  // loop ends when `in >> first` finds nothing more.
  skipComment(in);
  char first = 0;
  if (skipToVectorData(in, first)) {
    std::string vector;
    Section section;
    while (readRecognitionVector(in, first, vector, section)) {
      if (frame.echoes) echoRecognitionVector(vector);
      work(vector, section);
      if (!(in >> first)) break;
    }
  }
  // A stream's failure state stays set, so a write that failed anywhere in the loop still turns
  // the result into 3.
  const bool written = outputFile.flush().good();
  if (frame.ownsOutputFile) closeOutputFile();
  return written ? 0 : 3;
}

// Keep-best from 0 over every set of `size` positions, then the best line.
void bestOfSets(std::string& vector, Section section, int size) {
  Best best;
  copyCandidate(best, vector);
  forEachSet(size, section, [&](std::span<const std::int32_t> positions) {
    const std::int32_t ones = setCandidate(positions, section, vector);
    keepBest(best, energy(ones, vector), vector);
  });
  printBest(best.ties, best.energy, best.candidate);
}

// Every set of `size` positions with its list-all line against the running best.
void listSets(std::string& vector, Section section, int size, Best& running, bool lineAfterEach) {
  // running belongs to the caller and is kept across calls, so in listAllDriver one Best spans
  // every vector of the run.
  forEachSet(size, section, [&](std::span<const std::int32_t> positions) {
    const std::int32_t ones = setCandidate(positions, section, vector);
    const std::uint32_t e = energy(ones, vector);
    keepBest(running, e, vector);
    printCandidate(running.energy, e, vector);
    if (lineAfterEach) put("\n");
  });
}

// Calls visit(ones) for every binary-number filling of the section.
template <class Visit>
void forEachBinaryCandidate(std::string& vector, Section section, Visit&& visit) {
  // Numbers start at 1, so the filling for 0 is never visited; insideOnes is filled and then
  // dropped.
  const std::int64_t last = lastBinaryCandidate(section.length);
  for (std::int64_t number = 1; number <= last; ++number) {
    std::int32_t insideOnes = 0;
    visit(setBinaryCandidate(static_cast<std::uint64_t>(number), section, vector, insideOnes));
  }
}

// The set size of the general modes with a divisor above 1.
int setSizeLimit(Section section, int divisor) { return std::min(section.length / divisor, 4); }

using Scorer = std::function<Score(Section section, std::int32_t ones, std::string& vector)>;

// The one-pass scorers: the section is built with a single '1' at its start,
// scored, and its winner printed with the best line; "\n" after every vector.
int scoredDriver(const Frame& frame, const Scorer& score) {
  return runFrame(frame, [&score](std::string& vector, Section section) {
    // An empty section prints no best line but still ends with a newline.
    if (section.length > 0) {
      const std::int32_t start[] = {section.start};
      const std::int32_t ones = setCandidate(start, section, vector);
      const Score result = score(section, ones, vector);
      printBest(result.ties, result.energy, vector);
    }
    put("\n");
  });
}

int oneNeuronDriver(bool listed) {
  return scoredDriver({}, [listed](Section section, std::int32_t ones, std::string& vector) {
    return scoreOneNeuron(section, ones, vector, listed);
  });
}

int userDriver(bool listing) {
  Frame frame;
  frame.testsDistribution = true;
  frame.ownsOutputFile = listing;
  return scoredDriver(frame, [listing](Section section, std::int32_t ones, std::string& vector) {
    return userDefinedOutput(section, ones, vector, listing);
  });
}

int listAllDriver(int size) {
  Best running;
  return runFrame({}, [size, &running](std::string& vector, Section section) {
    if (section.length >= size) listSets(vector, section, size, running, false);
  });
}

}  // namespace

int runRecognition(int) {
  Frame frame;
  // Only this driver skips the recognition file test; it takes the best single position of each
  // section.
  frame.testsRecognition = false;
  return runFrame(frame, [](std::string& vector, Section section) {
    bestOfSets(vector, section, 1);
    put("\n");
  });
}

int recognize1N1CAll(int) { return oneNeuronDriver(true); }
int recognize1N1CBest(int) { return oneNeuronDriver(false); }
int recognizeUserAll(int) { return userDriver(true); }
int recognizeUserBest(int) { return userDriver(false); }

int retrieveImages(int) {
  Frame frame;
  frame.echoes = false;
  return runFrame(frame, [](std::string& vector, Section section) {
    // A vector with a section only has it set with no positions and prints nothing; a retrieval
    // line comes only from a vector whose section is empty.
    if (section.length > 0) {
      setCandidate({}, section, vector);
      return;
    }
    printRetrieval(energy(countOnes(vector), vector), vector);
  });
}

int recognize2N1CAll(int) { return listAllDriver(2); }
int recognize3N1CAll(int) { return listAllDriver(3); }
int recognize4N1CAll(int) { return listAllDriver(4); }

// The best-of-sets modes end vectors differently: size 2 writes a newline even after a short
// section, size 3 writes none then, and size 4 never writes one.
int recognize2N1CBest(int) {
  return runFrame({}, [](std::string& vector, Section section) {
    if (section.length >= 2) bestOfSets(vector, section, 2);
    put("\n");
  });
}

int recognize3N1CBest(int) {
  return runFrame({}, [](std::string& vector, Section section) {
    if (section.length < 3) return;
    bestOfSets(vector, section, 3);
    put("\n");
  });
}

int recognize4N1CBest(int) {
  return runFrame({}, [](std::string& vector, Section section) {
    if (section.length >= 4) bestOfSets(vector, section, 4);
  });
}

int recognizeGeneralAll(int divisor) {
  // A divisor of 1 or less lists every binary filling with a best kept per vector; above 1, one
  // running best spans the run and each line gets a newline.
  if (divisor <= 1) {
    return runFrame({}, [](std::string& vector, Section section) {
      Best best;
      copyCandidate(best, vector);
      forEachBinaryCandidate(vector, section, [&](std::int32_t ones) {
        const std::uint32_t e = energy(ones, vector);
        keepBest(best, e, vector);
        printCandidate(best.energy, e, vector);
      });
    });
  }
  Best running;
  return runFrame({}, [divisor, &running](std::string& vector, Section section) {
    if (section.length == 0) return;
    for (int size = setSizeLimit(section, divisor); size >= 1; --size) {
      listSets(vector, section, size, running, true);
    }
  });
}

int recognizeGeneralBest(int divisor) {
  return runFrame({}, [divisor](std::string& vector, Section section) {
    Best best;
    copyCandidate(best, vector);
    const auto consider = [&](std::int32_t ones) { keepBest(best, energy(ones, vector), vector); };
    if (divisor <= 1) {
      forEachBinaryCandidate(vector, section, consider);
    } else if (section.length > 0) {
      for (int size = setSizeLimit(section, divisor); size >= 1; --size) {
        forEachSet(size, section, [&](std::span<const std::int32_t> positions) {
          consider(setCandidate(positions, section, vector));
        });
      }
    }
    printBest(best.ties, best.energy, best.candidate);
  });
}

int localMinimum(int runs) {
  return runFrame({}, [runs](std::string& vector, Section section) {
    const std::int32_t s = section.start;
    const std::int32_t k = section.length;
    if (k == 0) return;
    for (int run = 0; run < runs; ++run) {
      // Each run discards 100 draws of the shared sequence, then draws one bit per section
      // position, even giving '0'.
      for (int draw = 0; draw < 100; ++draw) engine::randomNext();
      for (std::int32_t p = s; p < s + k; ++p) vector[p] = engine::randomNext() % 2 == 0 ? '0' : '1';
      std::string reference = vector;
      std::int32_t q = 0;
      std::int32_t unchanged = 0;
      std::uint64_t steps = 1;
      std::uint32_t e = 0;
      // Cycling through the section, each position keeps whichever value gives the larger energy,
      // '1' on a tie; unchanged counts positions in a row that kept their value, so the loop ends
      // after a full pass without change.
      while (unchanged < k) {
        const std::int32_t p = s + q;
        vector[p] = '0';
        const std::uint32_t e0 = energy(countOnes(vector), vector);
        vector[p] = '1';
        const std::uint32_t e1 = energy(countOnes(vector), vector);
        vector[p] = e0 > e1 ? '0' : '1';
        e = e0 > e1 ? e0 : e1;
        if (vector[p] == reference[p]) {
          ++unchanged;
        } else {
          reference[p] = vector[p];
          unchanged = 0;
        }
        q = (q + 1) % k;
        // Two energies per position: with k = 3 and no change in the first pass, three positions
        // give steps = 1 + 3 × 2 = 7.
        steps += 2;
      }
      printLocalMinimum(vector, e, steps);
    }
  });
}

}  // namespace reference
