#pragma once

// How the commands that open the engine's output file treat one that is
// already open (the engine's own open refuses a second open and leaves the
// stream unusable until it is closed).

// What became of the output file: opened anew (question 233 says so), kept
// open as it was (nothing to say), or not opened (message 46).
enum class OutputFileState { openedAnew, kept, notOpened };

// For a command that asked for a fresh file (Open Output File, after the
// user agreed to overwrite it): an open file is closed, then the current
// output file name is opened anew, truncated.
OutputFileState OpenFreshOutputFile();

// For a command that has just set the file names (Data Files, the example
// set-ups): a file open under the current output file name stays open as it
// is, with what it holds; one open under another name is closed and the
// current name opened.
OutputFileState KeepOrReopenOutputFile();
