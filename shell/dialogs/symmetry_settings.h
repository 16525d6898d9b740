#pragma once

#include <string>

#include "shell/dialogs/transfer_records.h"

class ApplicationServices;
class UserInterface;

// The symmetry of training: the segment of the vector and the kind of copies,
// from the "Symmetry Data" dialog.

// Validates the confirmed record's segment and sets the symmetry settings
// from it and its check boxes; returns the report. A rejected entry keeps the
// segment, the kind and the typed texts, and writes the breaker texts anew.
std::string ApplySymmetry(DialogRecords& records);

// Command 363: the dialog, then on OK the report in a box.
void CmSymmetry(UserInterface& ui, ApplicationServices& services);
