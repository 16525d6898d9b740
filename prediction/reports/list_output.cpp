#include "prediction/reports/list_output.h"

TextWriter listOutput;
