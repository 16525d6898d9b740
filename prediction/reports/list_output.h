#pragma once

#include "engine/files/text_writer.h"

// The output of one Directory Input run: every report of the run goes into
// it, one after another. Opened on the results file by the driver that
// starts the run and closed when the run ends.
extern TextWriter listOutput;
