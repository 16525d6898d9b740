#pragma once

// How the commands that open the engine's output file treat one that is
// already open (the engine's own open refuses a second open and leaves the
// stream unusable until it is closed). Both return true when the output file
// is open and usable afterwards; on false the caller shows message 46.

// For a command that asked for a fresh file (Open Output File, after the
// user agreed to overwrite it): an open file is closed, then the current
// output file name is opened anew, truncated.
bool OpenFreshOutputFile();

// For a command that has just set the file names (Data Files, the example
// set-ups): a file open under the current output file name stays open as it
// is, with what it holds; one open under another name is closed and the
// current name opened.
bool KeepOrReopenOutputFile();
