#pragma once

#include <string>

// Part of the clean state of a program of window tests: the help cursor, which is the whole process's and
// outlives any application of a case. Turns it off; returns what the case left, empty when it was off.
std::string HelpCursorLeftOn();
