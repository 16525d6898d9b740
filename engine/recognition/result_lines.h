#pragma once

#include <cstdint>
#include <string_view>

#include "engine/recognition/energy.h"

// The result lines of the recognition modes, written to outputFile. A vector
// argument is the printed form of the filled vector (PrintedVector::resultText).
namespace engine {

// The best solution of a vector with its tie count, or " pattern can not be
// classified " when the energy is 0.
void PrintBest(std::int64_t ties, Energy energy, std::string_view vector);
// One line of an all-possibilities listing, marked when energy >= runningBest;
// nothing for energy 0.
void PrintCandidate(Energy runningBest, Energy energy, std::string_view vector);
// One image-retrieval line; nothing for energy 0.
void PrintRetrieval(Energy energy, std::string_view vector);
// One local-minimum run; steps above 800 add the retraining advice.
void PrintLocalMinimum(Energy energy, std::int64_t steps, std::string_view vector);

// Echo of a recognition vector on a line of its own (PrintedVector::echoText).
void EchoRecognitionVector(std::string_view vector);
// The trailer line that most modes write after each vector.
void PrintTrailer();
// Written when the section length differs from the output patterns' length.
void PrintDistributionMismatch();

}  // namespace engine
