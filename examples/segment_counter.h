#pragma once

// The 1-D segment counter: vectors of a one-hot class field (the number of
// runs of ones) followed by counterBits input bits. Each member writes one
// file under the current file name of its kind, drawing from the shared
// random sequence, and stores 40 as line2Start and lineWidth first. 0 when
// the file was written whole, 1 otherwise (also, with nothing stored, when
// the settings are outside what is supported).

int GenerateCounterTrn();
int GenerateCounterRtn();
int GenerateCounterRec();

// counterBits at least 5 and counterClassBits + counterBits at most
// 100,000 neurons.
bool CounterSizeSupported();
