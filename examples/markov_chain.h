#pragma once

// The Markov chain over (x, y, z, s, t): the dynamic system's rules for x,
// y and z, s counting up modulo 5 and t = s mod 3, with a random extra step
// of z and of s on every step but the first. Each writes one file under the
// current file name of its kind; 0 when written whole, 1 otherwise.

// Stores the line breaks of a state and no symmetry range once the file
// opened; draws two numbers per step from the shared random sequence.
int GenerateMarkovChainTrn();
int GenerateMarkovChainUsd();
int GenerateMarkovChainRec();
