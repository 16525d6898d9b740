#pragma once

// The recognition drivers of the reference recogniser, one per mode, with the
// engine's result codes: 0 done, 1 recognition file not valid (or, for
// recognizeUserAll, output file not openable), 2 nothing trained, 3 output
// file not usable, 4 distribution file not valid. They read the engine's
// settings, files and store and write to reference::outputFile.
namespace reference {

int runRecognition(int ignored);
int recognize1N1CAll(int ignored);
int recognize1N1CBest(int ignored);
int recognizeUserAll(int ignored);
int recognizeUserBest(int ignored);
int retrieveImages(int ignored);
int recognize2N1CAll(int ignored);
int recognize2N1CBest(int ignored);
int recognize3N1CAll(int ignored);
int recognize3N1CBest(int ignored);
int recognize4N1CAll(int ignored);
int recognize4N1CBest(int ignored);
int recognizeGeneralAll(int divisor);
int recognizeGeneralBest(int divisor);
int localMinimum(int runs);

}  // namespace reference
