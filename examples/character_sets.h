#pragma once

// The 5 x 7 and 8 x 8 character sets, written verbatim from the program's
// tables. Each writes one engine data file under the current file name of its
// kind and returns 0 when it was written whole, 1 otherwise. No random draws.

int GenerateCharacter5x7Trn();
int GenerateCharacter5x7Rtn();
int GenerateCharacter5x7Rec();
int GenerateCharacter8x8Trn();
int GenerateCharacter8x8Rtn();
int GenerateCharacter8x8Rec();
