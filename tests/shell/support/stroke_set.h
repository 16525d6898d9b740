#pragma once

class RunningApp;

// Generates the 1023-class stroke set and trains it, as its menu commands do (their boxes are the caller's
// to answer): a recognition of the set works long enough to be watched, stopped and asked about. The set's
// recognition file takes each class with a chance of 1 in 200 from the process-wide random sequence, so
// whether it gets any depends on the draws made before in the run; the file is drawn again until it has a
// vector.
void GenerateAndTrainTheStrokeSet(RunningApp& running);
