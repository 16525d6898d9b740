/*
 * Defines the WholeFile that every report of a Directory Input run goes into.
 */
#include "prediction/reports/list_output.h"

WholeFile listOutput;
