#pragma once

#include <string>
#include <vector>

#include "prediction/settings.h"
#include "recording_services.h"
#include "scratch.h"

// One variable alternating between 0 and 11: at trend 2 and precision 10
// every mode predicts 11 from the last row 0.
inline const std::string alternating = "* alternating *\r\n1\r\n0 11 0 11 0\r\n";

using Calls = std::vector<std::string>;

// A scratch directory at trend 2 whose services record what the drivers show.
class DriverScratch : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    predictionSettings.trend = 2;
  }
  RecordingServices services;
};
