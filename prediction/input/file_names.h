#pragma once

#include <string>
#include <string_view>

// Names as batch files and the example data give them use "\" between a
// folder and its file ("cash3\D_ch3Z.txt"). Every open of an input or report
// file reads such a name the same way: each "\" is taken as the folder
// separator. The names themselves are kept as written (reports and batch
// files show them unchanged).
std::string hostPath(std::string_view name);

// Whether the named file can be opened for reading under its host path.
bool CanRead(std::string_view name);
