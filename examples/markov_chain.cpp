/*
 * Writes the three files of the Markov chain set. The training file gets a 20,000-state trajectory
 * followed by its windows. The distribution file lists the codes of all 7*7*5*5*3 = 3675 states.
 * The recognition file holds one fixed vector whose last block is open. The trajectory draws from
 * the shared random sequence, so its content depends on every draw made before it. Each generator
 * returns 1 when its WholeFile did not open, otherwise 0 exactly when close() reports success.
 */
#include "examples/markov_chain.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/settings.h"
#include "engine/store/random_generator.h"
#include "examples/example_setups.h"
#include "engine/files/text_writer.h"
#include "engine/files/whole_file.h"
#include "examples/state_code.h"
#include "progress/work_progress.h"

namespace {

using State = std::array<int, 5>;

// The count of states including the starting one.
constexpr std::size_t kTrajectoryLength = 20000;
constexpr std::size_t kWindow = 5;
// kTrajectoryLength minus kWindow (20000 - 5 = 19995), passed together with the window size to
// WriteWindows.
constexpr std::size_t kTrainingVectors = 19995;

// This text heads every file of the set; its percentages are its own text.
constexpr std::string_view kComment[] = {
    " * \n Markov chain prediction ",
    "\n\n  Let a system be defined by  ( x, y, z , s, t). They obeys:",
    "\n \n\n        x (n+1) = ( x (n) + y(n) + z(n)  ) Mod 7;                 ",
    "\n         y (n+1) =  x ( n );                                        ",
    "\n         z  (n+1 ) = y ( n) Mod 5;          60%",
    "\n         z  (n+1 ) = ( y ( n)+ 1 ) Mod 5;   40%  ",
    "\n         s  (n+1 ) = ( s(n) + 1 ) Mod 5;    60%          ",
    "\n         s  (n+1 ) = ( s(n) + 2 ) Mod 5;    40%          ",
    "\n         t  (n+1 ) = s ( n) Mod 3;                           ",
    "\n\n\nThis is a Markov chain. Each state can go to 4 different states with probability: 36%, 24%, 24%, and "
    "16%.\n",
    "The possible values are: ",
    "\n\n        x in { 0, 1, 2, 3, 4, 5, 6 };                        ",
    "\n          y in { 0, 1, 2, 3, 4, 5, 6 };                         ",
    "\n          z in { 0, 1, 2, 3, 4 };                              ",
    "\n          s in { 0, 1, 2, 3, 4 };                               ",
    "\n          t in { 0, 1, 2 }.\t\t\t       ",
    "\n\nThe possible states are 00000, 00001, . . ., 10000, 10001, . . . , 77553.\n\n",
};

// The branch of a step: taken when the draw leaves 1 modulo 3, that is with
// probability 1/3 (the comment's 40% is what the text has always said).
bool Branch() { return engine::randomNext() % 3 == 1; }

// The first step takes no branch, so the second state is always (1, 1, 0, 1, 0). Each of the other
// 19,998 steps draws twice, 39,996 draws in all.
std::vector<State> Trajectory() {
  std::vector<State> states{{1, 0, 0, 0, 0}};
  states.reserve(kTrajectoryLength);
  while (states.size() < kTrajectoryLength) {
    const auto [x, y, z, s, t] = states.back();
    // t takes the previous s modulo 3, not the new s. y can reach 6, so y % 5 keeps z in 0..4
    // before any branch.
    State next{(x + y + z) % 7, x, y % 5, (s + 1) % 5, s % 3};
    if (states.size() > 1) {
      // z's draw comes before s's draw, so swapping these lines changes the whole trajectory.
      if (Branch()) next[2] = (next[2] + 1) % 5;
      if (Branch()) next[3] = (next[3] + 1) % 5;
    }
    states.push_back(next);
  }
  return states;
}

}  // namespace

int GenerateMarkovChainTrn() {
  WholeFile file(engineSettings.trainingFileName);
  if (!file.isOpen()) return 1;
  // Runs only after the file opened, so a failed open leaves the engine settings untouched. The
  // symmetry type keeps its current value, and the range and dimensions become -1.
  StoreSetUp({35, 70, 105, 140, 35, std::nullopt, -1, -1, -1, -1});
  WritePieces(file, kComment);
  const std::vector<State> states = Trajectory();
  for (const State& s : states) {
    // One state per line, its five values separated by spaces.
    file << s[0] << "  " << s[1] << "  " << s[2] << "   " << s[3] << "   " << s[4] << '\n';
  }
  WriteTrajectoryEnd(file, 175);
  WriteWindows(file, states, kWindow, kTrainingVectors);
  return file.close() ? 0 : 1;
}

int GenerateMarkovChainUsd() {
  WholeFile file(engineSettings.distributionFileName);
  if (!file.isOpen()) return 1;
  WritePieces(file, kComment);
  // 3675 = 7 * 7 * 5 * 5 * 3, the number of states the loops below write.
  file << "\n * \n" << "35" << "     " << "3675" << "\n\n";
  // t varies fastest, so the states come out as 00000, 00001, 00002, 00010, and so on up to 66442.
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 7; ++y) {
      for (int z = 0; z < 5; ++z) {
        for (int s = 0; s < 5; ++s) {
          for (int t = 0; t < 3; ++t) {
            WriteStateCodes(file, State{x, y, z, s, t});
            file << '\n';
            progress::atBoundary();
          }
        }
      }
    }
  }
  return file.close() ? 0 : 1;
}

int GenerateMarkovChainRec() {
  WholeFile file(engineSettings.recognitionFileName);
  if (!file.isOpen()) return 1;
  WritePieces(file, kComment);
  // Four fixed rows of state codes, then a row of x's that is left open.
  file << "\n * \n"
       << "\n  0111111 1000000 1000000 0000001 1000000 \n  0111111 0111111 1000000 0000011 0000001 "
          "\n  0011111 0111111 0000001 0000111 0000011 \n  0011111 0011111 0000001 0001111 1000000 "
       << "\n xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx\n";
  // A single progress boundary marks the whole file.
  progress::atBoundary();
  return file.close() ? 0 : 1;
}
