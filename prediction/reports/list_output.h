#pragma once

#include "engine/files/whole_file.h"

// The output of one Directory Input run: every report of the run goes into
// it, one after another. Opened on the results file by the driver that
// starts the run and closed when the run ends; a run that does not end
// (it was stopped, memory ran out) leaves no file.
extern WholeFile listOutput;
