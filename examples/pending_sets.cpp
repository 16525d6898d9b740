/*
 * Defines the character, stroke, image-retrieval and airplane generators declared in the three
 * headers. Each one returns 1 at once, so it opens no file and stores no setting.
 */
#include "examples/airplane_sets.h"
#include "examples/character_sets.h"
#include "examples/stroke_sets.h"

// Stand-ins until the character, stroke and airplane generators land: each reports a file not written.
int GenerateCharacter5x7Trn() { return 1; }
// The caller reads 1 as a file not written whole, the same as a failed open in the other
// generators.
int GenerateCharacter5x7Rtn() { return 1; }
int GenerateCharacter5x7Rec() { return 1; }
int GenerateCharacter8x8Trn() { return 1; }
int GenerateCharacter8x8Rtn() { return 1; }
int GenerateCharacter8x8Rec() { return 1; }
int GenerateStroke1023Trn() { return 1; }
int GenerateStroke1023Rtn() { return 1; }
int GenerateStroke1023Rec() { return 1; }
int GenerateStroke4095Trn() { return 1; }
int GenerateStroke4095Rtn() { return 1; }
int GenerateStroke4095Rec() { return 1; }
int GenerateStroke127Trn() { return 1; }
int GenerateStroke127Rtn() { return 1; }
int GenerateStroke127Rec() { return 1; }
int GenerateRetrievalTrn() { return 1; }
int GenerateRetrievalRtn() { return 1; }
int GenerateRetrievalRec() { return 1; }
int GenerateAirplaneTrn() { return 1; }
int GenerateAirplaneRtn() { return 1; }
int GenerateAirplaneScalingRec() { return 1; }
int GenerateAirplaneRotationRec() { return 1; }
int GenerateAirplaneRotScalingTrn() { return 1; }
int GenerateAirplaneRotScalingRec() { return 1; }
