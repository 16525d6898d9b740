#pragma once

// The 40 x 40 airplane image sets for the scaling and rotation symmetries.
// Each writes one engine data file under the current file name of its kind
// and returns 0 when it was written whole, 1 otherwise. No random draws.

int GenerateAirplaneTrn();  // shared by the scaling and the rotation test
int GenerateAirplaneRtn();  // shared by all three tests
int GenerateAirplaneScalingRec();
int GenerateAirplaneRotationRec();
int GenerateAirplaneRotScalingTrn();
int GenerateAirplaneRotScalingRec();
