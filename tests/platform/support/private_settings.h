#pragma once

// The toolkit keeps what its file dialogs remember (the folders visited, the columns, the view) in the user's
// settings, one file for every program the user runs. This points the settings of the test program at a
// folder of its own, removed when the program ends, so that test programs running side by side neither see
// nor change each other's. Call it before anything reads a setting; later calls do nothing.
void useSettingsOfThisProcessAlone();
