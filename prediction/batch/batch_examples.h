#pragma once

// The two ready-made batch files of the Example menu, written to the batch
// file (predictionSettings.batchFileName) over whatever it held. They name
// data files of the folders "cash3" and "dj30". True when the whole file was
// written.
bool WriteCash3BatchFile();
bool WriteDj30BatchFile();
