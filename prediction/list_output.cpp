/*
 * Defines the one global TextWriter that list output is written through.
 */
#include "prediction/list_output.h"

TextWriter listOutput;
