/*
 * Writes the files for the dynamic system example. The training file holds the comment, 70 states
 * of the triplet recurrence starting at (1, 0, 0), a trajectory end marker, and sliding windows of
 * 10 states. The distribution file configures the store and lists the state codes of every triplet
 * with digits 0 to 6. The recognition file repeats one fixed window whose last state is left as
 * 'x'.
 */
#include "examples/dynamic_system.h"

#include <array>
#include <vector>

#include "engine/settings.h"
#include "examples/example_setups.h"
#include "engine/files/text_writer.h"
#include "engine/files/whole_file.h"
#include "examples/state_code.h"
#include "progress/work_progress.h"

namespace {

using State = std::array<int, 3>;

constexpr std::size_t kTrajectoryLength = 70;
constexpr std::size_t kWindow = 10;
// The last window ends at state 68, so that the state to be predicted,
// state 69, lies in no training vector.
constexpr std::size_t kTrainingVectors = 60;

constexpr std::string_view kComment[] = {
    " * \n Dynamic System prediction ",
    "\n\n  Let a system be defined by a triplet ( x, y, z ). They obeys:",
    "\n \n\n        x (n+1) = ( x (n) + y(n) + z(n)  ) Mod 7;                 ",
    "\n         y (n+1) =  x ( n );                                        ",
    "\n         z  (n+1 ) = y ( n) Mod 5;                           ",
    "\n\n\nThis is a finite dynamic system. The possible values are: ",
    "\n\n        x in { 0, 1, 2, 3, 4, 5, 6 };                        ",
    "\n          y in { 0, 1, 2, 3, 4, 5, 6 };                         ",
    "\n          z in { 0, 1, 2, 3, 4 }.                                ",
    "\n\nThe possible states are 000, 001, . . ., 100, 101, . . . , 775.\n\n ",
};

// States 60 to 68 of the trajectory and the state to be predicted.
constexpr std::string_view kRecognitionVector[] = {
    " 0111111 0001111 0000011 ", "\n 0011111 0111111 0001111 ", "\n 0000001 0011111 0000001 ",
    "\n 1000000 0000001 1000000 ", "\n 0000001 1000000 0000001 ", "\n 0000011 0000001 1000000 ",
    "\n 0000111 0000011 0000001 ", "\n 0111111 0000111 0000011 ", "\n 0001111 0111111 0000111 ",
    "\n xxxxxxx xxxxxxx xxxxxxx\n",
};

}  // namespace

int GenerateDynamicSystemTrn() {
  WholeFile file(engineSettings.trainingFileName);
  if (!file.isOpen()) return 1;
  WritePieces(file, kComment);
  // The trajectory starts at (1, 0, 0).
  std::vector<State> states{{1, 0, 0}};
  while (states.size() < kTrajectoryLength) {
    const auto [x, y, z] = states.back();
    // The tuple is unpacked by value before the push, because push_back can invalidate the
    // reference from back(). The first steps are (1,0,0) → (1,1,0) → (2,1,1) → (4,2,1).
    states.push_back({(x + y + z) % 7, x, y % 5});
  }
  for (const State& s : states) file << s[0] << "  " << s[1] << "  " << s[2] << '\n';
  WriteTrajectoryEnd(file, 210);
  // Sixty windows of ten states, taken from the trajectory in the states vector.
  WriteWindows(file, states, kWindow, kTrainingVectors);
  return file.close() ? 0 : 1;
}

int GenerateDynamicSystemUsd() {
  WholeFile file(engineSettings.distributionFileName);
  if (!file.isOpen()) return 1;
  StoreSetUp({21, 42, 63, 84, 21, std::nullopt, -1, -1, -1, -1});
  WritePieces(file, kComment);
  // 343 is 7 * 7 * 7, the number of lines the three loops below write.
  file << "\n * \n" << "21" << "     " << "343" << "\n\n";
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 7; ++y) {
      // z also runs to 6 here, even though the recurrence keeps it below 5.
      for (int z = 0; z < 7; ++z) {
        WriteStateCodes(file, State{x, y, z});
        file << '\n';
        progress::atBoundary();
      }
    }
  }
  return file.close() ? 0 : 1;
}

int GenerateDynamicSystemRec() {
  WholeFile file(engineSettings.recognitionFileName);
  if (!file.isOpen()) return 1;
  WritePieces(file, kComment);
  file << "\n * \n";
  // The same recognition vector is written twice.
  for (int copy = 0; copy < 2; ++copy) {
    WritePieces(file, kRecognitionVector);
    progress::atBoundary();
  }
  return file.close() ? 0 : 1;
}
