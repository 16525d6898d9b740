// The fast recognition drivers against the plain reference recogniser: many
// small random stores, recognition files, distribution files and line-breaker
// settings, every mode with every argument, output files compared byte for
// byte. The fast side runs in a forked child, so both sides start from the
// same state of the shared random generator (the local-minimum mode draws
// from it) and a crash of either side is reported instead of ending the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/data_file_tests.h"
#include "engine/files/output_file.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "engine/recognition/weights.h"
#include "child_process.h"
#include "reference_drivers.h"
#include "reference_files.h"
#include "reference_output.h"
#include "reference_weight.h"

namespace {

using testing_support::ChildOutcome;
using testing_support::RunInAChild;
using Driver = int (*)(int);

struct Mode {
  const char* name;
  Driver fast;
  Driver reference;
  std::vector<int> arguments;
};

void PrintTo(const Mode& mode, std::ostream* os) { *os << mode.name; }

const std::vector<int> kIgnored = {0};
const std::vector<int> kDivisors = {-3, 1, 2, 4, 6, 10};
const std::vector<int> kRuns = {0, 1, 5, 20};

const Mode kRunRecognition = {"RunRecognition", kv_RunRecognition, reference::runRecognition, kIgnored};
const Mode kUserAll = {"UserAll", kv_RecognizeUserAll, reference::recognizeUserAll, kIgnored};
const Mode kLocalMinimum = {"LocalMinimum", kv_LocalMinimum, reference::localMinimum, kRuns};

const Mode kModes[] = {
    kRunRecognition,
    {"OneNeuronAll", kv_Recognize1N1CAll, reference::recognize1N1CAll, kIgnored},
    {"OneNeuronBest", kv_Recognize1N1CBest, reference::recognize1N1CBest, kIgnored},
    kUserAll,
    {"UserBest", kv_RecognizeUserBest, reference::recognizeUserBest, kIgnored},
    {"RetrieveImages", kv_RetrieveImages, reference::retrieveImages, kIgnored},
    {"PairsAll", kv_Recognize2N1CAll, reference::recognize2N1CAll, kIgnored},
    {"PairsBest", kv_Recognize2N1CBest, reference::recognize2N1CBest, kIgnored},
    {"TriplesAll", kv_Recognize3N1CAll, reference::recognize3N1CAll, kIgnored},
    {"TriplesBest", kv_Recognize3N1CBest, reference::recognize3N1CBest, kIgnored},
    {"FoursAll", kv_Recognize4N1CAll, reference::recognize4N1CAll, kIgnored},
    {"FoursBest", kv_Recognize4N1CBest, reference::recognize4N1CBest, kIgnored},
    {"GeneralAll", kv_RecognizeGeneralAll, reference::recognizeGeneralAll, kDivisors},
    {"GeneralBest", kv_RecognizeGeneralBest, reference::recognizeGeneralBest, kDivisors},
    kLocalMinimum,
};

constexpr int kTrials = 60;
constexpr int kLongestSection = 10;

// How the output file stands when a driver starts: opened by
// kv_OpenOutputFile (except for kv_RecognizeUserAll, which opens it itself),
// closed, opened twice (unusable), or held open for every driver.
enum class OutputState { opened, closed, openedTwice, heldOpen };

// One random case: the files' texts and the settings it runs with.
struct Case {
  std::uint32_t seed = 0;
  std::string training;
  std::string laterTraining;  // a failing training file tested after training, or empty
  std::string recognition;
  std::string distribution;
  std::int32_t breaker[5] = {-1, -1, -1, -1, -1};
};

class CaseGenerator {
 public:
  explicit CaseGenerator(std::uint32_t seed) : random_(seed) { case_.seed = seed; }

  Case generate() {
    const int n = chance(0.75) ? between(20, 40) : between(41, 130);
    std::vector<std::string> stored;
    const int count = between(1, 15);
    const double density = pick({0.08, 0.2, 0.4, 0.7});
    for (int i = 0; i < count; ++i) stored.push_back(chance(0.05) ? std::string(n, '0') : bits(n, density));
    case_.training = reference::trainingFileText(std::to_string(n), scatter(stored));

    int recognitionN = n;
    if (chance(0.1)) {
      recognitionN = between(20, n);
      case_.laterTraining = reference::trainingFileText(std::to_string(recognitionN), "0120");
    }
    makeRecognition(recognitionN, stored);
    makeBreaker(recognitionN);
    return case_;
  }

 private:
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  double pick(std::initializer_list<double> values) {
    return *(values.begin() + between(0, static_cast<int>(values.size()) - 1));
  }

  std::string bits(int length, double density) {
    std::string text(static_cast<std::size_t>(length), '0');
    for (char& c : text) c = chance(density) ? '1' : '0';
    return text;
  }

  // The vectors with blanks and line breaks between random characters.
  std::string scatter(const std::vector<std::string>& vectors) {
    std::string text;
    for (const std::string& vector : vectors) {
      for (char c : vector) {
        text += c;
        if (chance(0.03)) text += chance(0.5) ? " " : "\r\n";
      }
      text += chance(0.8) ? "\r\n" : " ";
    }
    return text;
  }

  void makeRecognition(int n, const std::vector<std::string>& stored) {
    const int usual = between(1, std::min(kLongestSection, n));
    int firstStart = -1;
    std::vector<std::string> vectors;
    const int count = between(1, 4);
    for (int v = 0; v < count; ++v) {
      std::string vector = chance(0.6) ? stored[between(0, static_cast<int>(stored.size()) - 1)] : bits(n, 0.3);
      vector.resize(static_cast<std::size_t>(n), '0');
      for (int flips = between(0, 2); flips > 0; --flips) {
        char& c = vector[between(0, n - 1)];
        c = c == '1' ? '0' : '1';
      }
      if (!chance(0.3)) {
        const int length = chance(0.8) ? usual : between(1, std::min(kLongestSection, n));
        const int start = between(0, n - length);
        if (firstStart < 0) firstStart = start;
        std::fill(vector.begin() + start, vector.begin() + start + length, 'x');
      }
      vectors.push_back(vector);
    }
    const std::string before = chance(0.1) ? "notes: see the set\n" : "";
    case_.recognition = reference::recognitionFileText(before + scatter(vectors));
    makeDistribution(chance(0.9) ? std::max(usual, 2) : between(2, 12), std::max(firstStart, 0), stored);
  }

  // Output patterns: the parts of stored vectors under the section, some
  // random patterns and some repeated ones.
  void makeDistribution(int length, int start, const std::vector<std::string>& stored) {
    std::vector<std::string> patterns;
    const int count = between(0, 12);
    for (int i = 0; i < count; ++i) {
      const std::string& source = stored[between(0, static_cast<int>(stored.size()) - 1)];
      if (chance(0.5) && start + length <= static_cast<int>(source.size())) {
        patterns.push_back(source.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
      } else if (chance(0.2) && !patterns.empty()) {
        patterns.push_back(patterns[between(0, static_cast<int>(patterns.size()) - 1)]);
      } else {
        patterns.push_back(bits(length, 0.4));
      }
    }
    std::string data = scatter(patterns);
    if (chance(0.2)) data += bits(length, 0.5);  // digits beyond L x P are ignored
    case_.distribution =
        reference::distributionFileText(std::to_string(length), std::to_string(count), data.empty() ? "0" : data);
  }

  void makeBreaker(int n) {
    std::int32_t* b = case_.breaker;
    const double kind = std::uniform_real_distribution<double>(0, 1)(random_);
    if (kind < 0.35) return;  // no breaks
    if (kind < 0.65) {
      b[0] = between(1, n);
      b[1] = between(-1, n);
    } else if (kind < 0.9) {
      b[0] = between(-1, 0);
      for (int i = 1; i < 5; ++i) b[i] = chance(0.3) ? -1 : between(-1, n + 1);
    } else {
      b[0] = chance(0.5) ? INT32_MAX : between(1, 3);
      b[1] = chance(0.5) ? INT32_MIN : INT32_MAX;
    }
  }

  std::mt19937 random_;
  Case case_;
};

std::string describe(const Case& c, const Mode& mode, int argument, OutputState state) {
  std::ostringstream out;
  out << "mode " << mode.name << "(" << argument << "), seed " << c.seed << ", output file "
      << (state == OutputState::opened        ? "opened"
          : state == OutputState::closed      ? "closed"
          : state == OutputState::openedTwice ? "opened twice"
                                              : "held open")
      << "\nline breaker: width " << c.breaker[0] << ", starts " << c.breaker[1] << " " << c.breaker[2] << " "
      << c.breaker[3] << " " << c.breaker[4] << "\n--- training file ---\n"
      << c.training << "\n--- later failing training file ---\n"
      << c.laterTraining << "\n--- recognition file ---\n"
      << c.recognition << "\n--- distribution file ---\n"
      << c.distribution << "\n";
  return out.str();
}

std::string visible(const std::string& text, std::size_t from, std::size_t count) {
  std::string out;
  for (std::size_t i = from; i < std::min(text.size(), from + count); ++i) {
    if (text[i] == '\r') out += "\\r";
    else if (text[i] == '\n') out += "\\n";
    else if (text[i] == '\t') out += "\\t";
    else out += text[i];
  }
  return out;
}

// Empty when equal, else where the two outputs first differ.
std::string firstDifference(const std::string& fast, const std::string& reference) {
  if (fast == reference) return "";
  const auto mismatch = std::mismatch(fast.begin(), fast.end(), reference.begin(), reference.end());
  const std::size_t at = static_cast<std::size_t>(mismatch.first - fast.begin());
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(fast.begin(), fast.begin() + at, '\n'));
  const std::size_t from = at > 80 ? at - 80 : 0;
  std::ostringstream out;
  out << "outputs differ at byte " << at << " (line " << line << "; sizes " << fast.size() << " fast, "
      << reference.size() << " reference)\n  fast:      ..." << visible(fast, from, 160)
      << "\n  reference: ..." << visible(reference, from, 160) << "\n";
  return out.str();
}

// Runs one side in the output-file state asked for; the driver's result.
int runSide(Driver driver, int argument, bool ownsOutput, OutputState state, int (*open)(), int (*close)()) {
  if ((state == OutputState::opened && !ownsOutput) || state == OutputState::heldOpen) open();
  if (state == OutputState::openedTwice) {
    open();
    open();
  }
  const int result = driver(argument);
  close();
  return result;
}

// The fast side of one driver run in a child: its result as text.
ChildOutcome runFastInChild(const Mode& mode, int argument, OutputState state) {
  return RunInAChild([&] {
    return std::to_string(runSide(mode.fast, argument, mode.fast == kv_RecognizeUserAll, state, kv_OpenOutputFile,
                                  kv_CloseOutputFile));
  });
}

class Differential : public ::testing::Test {
 protected:
  void TearDown() override {
    kv_CloseOutputFile();
    reference::closeOutputFile();
    kv_ClearNetwork();
  }

  // Trains on the case's files; false (with a failure) when training fails.
  bool prepare(const Case& c) {
    files_.writeTraining(c.training);
    if (kv_train(0) != 0) {
      ADD_FAILURE() << "training failed\n" << c.training;
      return false;
    }
    if (!c.laterTraining.empty()) {
      files_.writeTraining(c.laterTraining);
      kv_TestTrainingFile();
    }
    files_.writeRecognition(c.recognition);
    files_.writeDistribution(c.distribution);
    engineSettings.lineWidth = c.breaker[0];
    engineSettings.line2Start = c.breaker[1];
    engineSettings.line3Start = c.breaker[2];
    engineSettings.line4Start = c.breaker[3];
    engineSettings.line5Start = c.breaker[4];
    return true;
  }

  // Runs both sides; false after a reported difference.
  bool compare(const Case& c, const Mode& mode, int argument, OutputState state) {
    std::remove(engineSettings.outputFileName.c_str());
    std::remove(reference::outputFileName.c_str());
    const ChildOutcome fast = runFastInChild(mode, argument, state);
    const std::string expected =
        std::to_string(runSide(mode.reference, argument, mode.reference == reference::recognizeUserAll, state,
                               reference::openOutputFile, reference::closeOutputFile));
    std::string problem = fast.failure;
    if (problem.empty() && fast.text != expected) {
      problem = "result " + fast.text + " fast, " + expected + " reference\n";
    }
    if (problem.empty()) problem = firstDifference(files_.engineOutput(), files_.referenceOutput());
    if (problem.empty()) return true;
    ADD_FAILURE() << problem << describe(c, mode, argument, state);
    return false;
  }

  // Every mode but kv_RecognizeUserAll, with each of its arguments, on one
  // output file held open, over the cases one after the other; then
  // kv_RecognizeUserAll (1: the stream is held open) and one more run (3: the
  // stream is now unusable). The results, one digit per run.
  std::string runSequence(bool fastSide, const std::vector<Case>& cases) {
    const auto driver = [fastSide](const Mode& mode) { return fastSide ? mode.fast : mode.reference; };
    std::string results;
    fastSide ? kv_OpenOutputFile() : reference::openOutputFile();
    for (const Case& c : cases) {
      prepare(c);
      for (const Mode& mode : kModes) {
        if (mode.fast == kv_RecognizeUserAll) continue;
        for (int argument : mode.arguments) results += std::to_string(driver(mode)(argument));
      }
    }
    results += std::to_string(driver(kUserAll)(0));
    results += std::to_string(driver(kRunRecognition)(0));
    fastSide ? kv_CloseOutputFile() : reference::closeOutputFile();
    return results;
  }

  reference::ScratchEngineFiles files_;
};

// Runs that follow each other in one process share the output file and
// nothing else: no running best, table or store view survives a run.
TEST_F(Differential, RunsAppendToOneFileAndKeepNothingElse) {
  std::vector<Case> cases;
  for (std::uint32_t seed : {11u, 12u, 13u, 14u}) cases.push_back(CaseGenerator(seed).generate());
  const ChildOutcome fast = RunInAChild([&] { return runSequence(true, cases); });
  const std::string expected = runSequence(false, cases);
  EXPECT_EQ(fast.failure, "");
  EXPECT_EQ(fast.text, expected);
  EXPECT_EQ(firstDifference(files_.engineOutput(), files_.referenceOutput()), "");
}

class RecognitionDifferential : public Differential, public ::testing::WithParamInterface<Mode> {};

TEST_P(RecognitionDifferential, FastDriverWritesWhatTheReferenceWrites) {
  const Mode& mode = GetParam();
  int differences = 0;
  for (int trial = 0; trial < kTrials && differences < 3; ++trial) {
    const Case c = CaseGenerator(static_cast<std::uint32_t>(trial * 7919 + 17)).generate();
    if (!prepare(c)) return;
    for (int argument : mode.arguments) {
      OutputState state = OutputState::opened;
      if (trial % 20 == 7) state = OutputState::closed;
      if (trial % 20 == 13) state = OutputState::openedTwice;
      if (trial % 20 == 17) state = OutputState::heldOpen;
      if (!compare(c, mode, argument, state)) ++differences;
    }
  }
}

// At N = 70,001 a pattern at distance 0 weighs 2,048,000,000: three of them
// pass 2^32 in the energy sums and the scorers' ceiling in the one-neuron and
// user-defined scores, and the line breaker works on long vectors.
TEST_P(RecognitionDifferential, LargestWeightsSaturate) {
  const Mode& mode = GetParam();
  constexpr int kNeurons = 70001;
  const auto vector = [](std::initializer_list<int> ones, int sectionStart = 0, int sectionLength = 0) {
    std::string text(kNeurons, '0');
    for (int p : ones) text[static_cast<std::size_t>(p)] = '1';
    text.replace(static_cast<std::size_t>(sectionStart), static_cast<std::size_t>(sectionLength),
                 static_cast<std::size_t>(sectionLength), 'x');
    return text + "\n";
  };
  Case c;
  const std::string stored = vector({5, 6}) + vector({5, 6}) + vector({5, 6}) + vector({6}) + vector({6}) +
                             vector({6}) + vector({5, 6, 7}) + vector({100, 7}) + vector({69999, 70000});
  c.training = reference::trainingFileText(std::to_string(kNeurons), stored);
  c.recognition = reference::recognitionFileText(vector({}, 5, 4) + vector({100}, 5, 3) + vector({5, 6}) +
                                                 vector({69999}, 70000, 1));
  c.distribution = reference::distributionFileText("4", "3", "1100 0100 1110");
  c.breaker[0] = 30000;
  c.breaker[1] = 20000;
  if (!prepare(c)) return;
  for (int argument : mode.arguments) compare(c, mode, argument, OutputState::opened);
}

// Stored patterns of 16,000 to 30,000 positions, each over two or three
// chunks of the store (15,000 values each): most fit the vectors outside the
// section, some fail late, in their second or third chunk, and some have
// positions in the section, so every reader goes over the chunks' seams.
TEST_P(RecognitionDifferential, PatternsLongerThanAChunk) {
  const Mode& mode = GetParam();
  constexpr int kNeurons = 40000;
  constexpr int kStart = 20000;
  constexpr int kLength = 8;
  std::mt19937 random(77);
  const auto draw = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  std::string base(kNeurons, '0');
  for (char& c : base) c = draw(75) ? '1' : '0';
  std::string stored;
  std::string patterns;
  for (int i = 0; i < 12; ++i) {
    std::string vector = base;
    for (char& c : vector) c = c == '1' && draw(i % 2 == 0 ? 97 : 55) ? '1' : '0';
    for (int p = kStart; p < kStart + kLength; ++p) vector[static_cast<std::size_t>(p)] = draw(25) ? '1' : '0';
    if (i % 4 == 3) vector[static_cast<std::size_t>(kNeurons - 1 - i)] = '1';  // a '0' of the vectors, late
    stored += vector + "\n";
    patterns += vector.substr(kStart, kLength) + " ";
  }
  std::string sectioned = base;
  sectioned.replace(kStart, kLength, kLength, 'x');
  std::string early = base;
  early.replace(100, kLength, kLength, 'x');
  Case c;
  c.training = reference::trainingFileText(std::to_string(kNeurons), stored);
  c.recognition = reference::recognitionFileText(sectioned + "\n" + early + "\n" + base + "\n");
  c.distribution = reference::distributionFileText(std::to_string(kLength), "12", patterns);
  if (!prepare(c)) return;
  for (int argument : mode.arguments) compare(c, mode, argument, OutputState::opened);
}

// The section length of the dense case for a mode: long where the mode's
// candidates stay few enough for the reference.
int denseSectionLength(const Mode& mode, int argument) {
  const std::string name = mode.name;
  if (name.rfind("Triples", 0) == 0) return 50;
  if (name.rfind("Fours", 0) == 0) return 24;
  if (name.rfind("General", 0) == 0) return argument <= 1 ? 12 : 24;
  return 70;
}

// Hundreds of stored patterns that all fit the vector outside the section,
// with up to three positions inside it: many weighted inside sets, sections
// longer than 64 positions, every distance of the band in use.
TEST_P(RecognitionDifferential, DenseStoreAndLongSections) {
  const Mode& mode = GetParam();
  constexpr int kNeurons = 200;
  constexpr int kStart = 60;
  std::mt19937 random(2024);
  std::vector<int> outsideOnes;
  for (int p = 0; p < kNeurons; ++p) {
    if ((p < kStart || p >= kStart + 70) && random() % 5 == 0) outsideOnes.push_back(p);
  }
  std::string stored;
  for (int i = 0; i < 300; ++i) {
    std::string vector(kNeurons, '0');
    for (int p : outsideOnes) vector[static_cast<std::size_t>(p)] = random() % 10 < 7 ? '1' : '0';
    for (int inside = static_cast<int>(random() % 4); inside > 0; --inside) {
      vector[static_cast<std::size_t>(kStart + random() % 70)] = '1';
    }
    if (i % 10 == 9) vector[static_cast<std::size_t>(kStart - 1)] = '1';  // mostly outside the vector's ones
    stored += vector + "\n";
  }
  for (int argument : mode.arguments) {
    const int length = denseSectionLength(mode, argument);
    std::string vector(kNeurons, '0');
    for (int p : outsideOnes) vector[static_cast<std::size_t>(p)] = '1';
    std::string patterns;
    for (int i = 0; i < 40; ++i) {
      std::string pattern(static_cast<std::size_t>(length), '0');
      for (int ones = i % 4; ones > 0; --ones) pattern[random() % static_cast<unsigned>(length)] = '1';
      patterns += pattern + " ";
    }
    Case c;
    c.training = reference::trainingFileText(std::to_string(kNeurons), stored);
    std::string sectioned = vector;
    sectioned.replace(kStart, static_cast<std::size_t>(length), static_cast<std::size_t>(length), 'x');
    std::string flipped = sectioned;
    flipped[static_cast<std::size_t>(outsideOnes.front())] = '0';
    c.recognition = reference::recognitionFileText(sectioned + "\n" + flipped + "\n" + vector + "\n");
    c.distribution = reference::distributionFileText(std::to_string(length), "40", patterns);
    c.breaker[0] = 64;
    c.breaker[1] = 10;
    if (!prepare(c)) return;
    compare(c, mode, argument, OutputState::opened);
  }
}

// An output file that cannot take what is written: every driver reports 3
// on both sides (nothing to compare byte for byte).
TEST_P(RecognitionDifferential, WriteErrorsGiveThree) {
  const Mode& mode = GetParam();
  Case c;
  c.training = reference::trainingFileText("20", "00000110000000000000 00000101000000000000");
  c.recognition = reference::recognitionFileText("00000xxx000000000000 00000110000000000000");
  c.distribution = reference::distributionFileText("3", "2", "110 101");
  if (!prepare(c)) return;
  ASSERT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the case writes to /dev/full, which is missing";
  engineSettings.outputFileName = "/dev/full";
  reference::outputFileName = "/dev/full";
  for (int argument : mode.arguments) {
    const ChildOutcome fast = runFastInChild(mode, argument, OutputState::opened);
    const int expected = runSide(mode.reference, argument, mode.reference == reference::recognizeUserAll,
                                 OutputState::opened, reference::openOutputFile, reference::closeOutputFile);
    EXPECT_EQ(fast.failure, "");
    EXPECT_EQ(fast.text, "3") << mode.name << "(" << argument << ")";
    EXPECT_EQ(expected, 3) << mode.name << "(" << argument << ")";
  }
}

// kv_RunRecognition runs no file test: whatever its file holds, both sides
// must read it alike (text before the data, two sections, stray characters,
// a short last vector, no comment section).
TEST_F(Differential, RunRecognitionReadsUntestedFilesAlike) {
  const std::string files[] = {
      "*\n*\nsee below: 00000x1x001100000000 0000011xx0000000000000 000001",
      "*\n*\n0000012*0xxx10000000 00000000000000000000",
      "*\n*\nnext: 0000011xx0000000000 0",
      "no comment section 00000110000000000000",
      "*\n only one star 00000xx0000000000000",
  };
  Case c;
  c.training = reference::trainingFileText("20", "00000110000000000000 00000101000000000000 00000011000000000000");
  c.distribution = reference::distributionFileText("2", "0", "0");
  for (const std::string& recognition : files) {
    c.recognition = recognition;
    if (!prepare(c)) return;
    compare(c, kRunRecognition, 0, OutputState::opened);
  }
}

// With every energy 0 each visited position ends at '1', so a run changes the
// positions that started at '0' and then sweeps the section once more: with
// k = 200 a run whose last position started at '0' visits exactly 400
// positions, the least that earns the retraining advice (step counter 801).
TEST_F(Differential, LocalMinimumAdviceFromFourHundredVisitedPositions) {
  Case c;
  c.training = reference::trainingFileText("220", "1" + std::string(219, '0'));
  c.recognition = reference::recognitionFileText(std::string(10, '0') + std::string(200, 'x') + std::string(10, '0'));
  c.distribution = reference::distributionFileText("2", "0", "0");
  if (!prepare(c)) return;
  compare(c, kLocalMinimum, 20, OutputState::opened);
}

// Every band edge and a neuron count inside each band, every distance up to
// past the longest band, and the engine's weight row for the same counts.
TEST(WeightDifferential, EngineWeightsAreTheReferenceWeights) {
  const int upperBounds[] = {23,   43,    65,    100,   150,   225,   340,    510,    1000,   2000,   3400,
                             5100, 7000,  9300,  14000, 21000, 31500, 47000, 70000, 110000, 165000, 251000};
  std::vector<int> counts = {-5, 0, 1, 2, 19, 20, 251001, 300000, INT_MAX};
  for (int upper : upperBounds) counts.insert(counts.end(), {upper - 7, upper, upper + 1});
  int differences = 0;
  for (int n : counts) {
    const engine::WeightRow row(n);
    for (int d = -2; d <= 22003 && differences < 10; ++d) {
      const int b = d % 5 == 0 ? 0 : 17;
      const int expected = reference::weight(b + d, b, n);
      if (kv_Weight(b + d, b, n) != expected || (d >= 0 && row.at(d) != static_cast<std::uint32_t>(expected))) {
        ADD_FAILURE() << "N " << n << ", distance " << d << ": kv_Weight " << kv_Weight(b + d, b, n) << ", row "
                      << row.at(d) << ", reference " << expected;
        ++differences;
      }
    }
    EXPECT_EQ(kv_Weight(5, -1, n), 0) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RecognitionDifferential, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
