/*
 * Binds each recognition command to runRecognition with the RunSteps it needs and a callback run
 * once per vector. The callbacks differ in what they do: keep the best neuron set, list sets
 * against a best carried across vectors, score single neurons, ask the user-defined distribution,
 * or sum weights for vectors without x's.
 */
#include "engine/recognition/recognition_drivers.h"

#include <algorithm>

#include "engine/recognition/binary_number_modes.h"
#include "engine/recognition/local_minimum.h"
#include "engine/recognition/neuron_set_energies.h"
#include "engine/recognition/neuron_set_modes.h"
#include "engine/recognition/one_neuron_modes.h"
#include "engine/recognition/recognition_frame.h"
#include "engine/recognition/result_lines.h"
#include "engine/recognition/user_output.h"

namespace {

using engine::RecognitionVector;

// The largest set of the general modes with a divisor.
int largestGeneralSet(const RecognitionVector& v, int divisor) {
  // Section length 10 with divisor 3 gives min(3, kMaxSetSize); a section shorter than the divisor
  // gives 0.
  return std::min(v.section.length / divisor, engine::kMaxSetSize);
}

int recognizeBestSets(int setSize, bool trailerWhenSkipped, bool trailer) {
  return engine::runRecognition({}, [=](const RecognitionVector& v) {
    // A section shorter than the set size has no candidate of that size; the flags then decide
    // whether it still gets a trailer.
    const bool skipped = v.section.length < setSize;
    if (!skipped) engine::printBestNeuronSet(v, setSize, setSize);
    if (skipped ? trailerWhenSkipped : trailer) engine::PrintTrailer();
  });
}

// The running best of the listing modes spans the whole run.
int listAllSets(int setSize) {
  engine::BestState runningBest;
  return engine::runRecognition({}, [&](const RecognitionVector& v) {
    if (v.section.length >= setSize) engine::listNeuronSets(v, setSize, setSize, runningBest, false);
  });
}

int recognizeUser(bool listing) {
  // Called before the frame's file tests, so it happens even when the run ends with an error code.
  recognizer.StartRun();
  // Both variants test the distribution file first; only the listing variant owns the output
  // stream.
  return engine::runRecognition({.testsDistribution = true, .opensOutputFile = listing},
                                [=](const RecognitionVector& v) {
                                  if (v.section.length > 0) {
                                    const auto result = recognizer.UserDefinedOutput(v, listing);
                                    engine::PrintBest(result.ties, result.energy, v.printed.resultText());
                                  }
                                  engine::PrintTrailer();
                                });
}

int scoreOneNeuron(bool listed) {
  return engine::runRecognition({}, [=](const RecognitionVector& v) {
    if (v.section.length > 0) engine::ScoreOneNeuron(v, listed);
    engine::PrintTrailer();
  });
}

}  // namespace

int kv_RunRecognition(int) {
  // Skips the recognition-file test and scores one-neuron sets only, with a trailer after each
  // vector.
  return engine::runRecognition({.testsRecognition = false}, [](const RecognitionVector& v) {
    engine::printBestNeuronSet(v, 1, 1);
    engine::PrintTrailer();
  });
}

int kv_Recognize1N1CAll(int) { return scoreOneNeuron(true); }
int kv_Recognize1N1CBest(int) { return scoreOneNeuron(false); }

int kv_RecognizeUserAll(int) { return recognizeUser(true); }
int kv_RecognizeUserBest(int) { return recognizeUser(false); }

int kv_RetrieveImages(int) {
  return engine::runRecognition({.echoes = false}, [](const RecognitionVector& v) {
    // Only vectors without x's are scored; any with a section are passed over without a line.
    if (v.section.length > 0) return;
    const engine::SectionPatterns patterns(v.vector, v.section, {}, v.store);
    std::uint64_t sum = 0;
    for (const auto& pattern : patterns.patterns())
      sum += v.weights.at(std::int64_t{patterns.outsideOnes()} - pattern.size);
    engine::PrintRetrieval(engine::saturatedEnergy(sum), v.printed.resultText());
  });
}

// Trailers: the 2-set best mode writes one after every vector, the 3-set best mode only after
// vectors it scored, the 4-set best mode never; the listing modes write none.
int kv_Recognize2N1CAll(int) { return listAllSets(2); }
int kv_Recognize2N1CBest(int) { return recognizeBestSets(2, true, true); }
int kv_Recognize3N1CAll(int) { return listAllSets(3); }
int kv_Recognize3N1CBest(int) { return recognizeBestSets(3, false, true); }
int kv_Recognize4N1CAll(int) { return listAllSets(4); }
int kv_Recognize4N1CBest(int) { return recognizeBestSets(4, false, false); }

// A divisor of 1 or less takes the binary numbers, so no division by zero or
// by a negative divisor happens.
int kv_RecognizeGeneralAll(int divisor) {
  if (divisor <= 1) return engine::runRecognition({}, engine::listBinaryNumbers);
  engine::BestState runningBest;
  return engine::runRecognition({}, [&](const RecognitionVector& v) {
    // Lists every size from the largest down to 1, with an empty line after each candidate.
    if (v.section.length > 0) engine::listNeuronSets(v, largestGeneralSet(v, divisor), 1, runningBest, true);
  });
}

int kv_RecognizeGeneralBest(int divisor) {
  if (divisor <= 1) return engine::runRecognition({}, engine::printBestBinaryNumber);
  return engine::runRecognition(
      {}, [=](const RecognitionVector& v) { engine::printBestNeuronSet(v, largestGeneralSet(v, divisor), 1); });
}

int kv_LocalMinimum(int runs) {
  return engine::runRecognition({}, [=](const RecognitionVector& v) { engine::searchLocalMinima(v, runs); });
}
