#pragma once

// One input bit of the shifter: '1' with probability 1/m, m = 2, 3, 5, 10
// or 12 as shifterBits is at most 10, 20, 40, 100 or above. One draw from
// the shared random sequence.
char RandomBit();
