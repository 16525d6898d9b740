#pragma once

#include <vector>

class ApplicationServices;
class UserInterface;
class tamrixApp;

// The ZEK engine's commands: data files, file tests, line breaker, symmetry,
// the output file, Run, Train, Retrain and every recognition mode. Each calls
// one engine operation and turns its result into a box.

// The ids of the engine commands, in the order of the command table.
const std::vector<int>& EngineCommandIds();

// Runs the engine command of the id; false for an id that is none of them.
bool RunEngineCommand(int id, UserInterface& ui, ApplicationServices& services);

// Binds every engine command to the application's command table.
void AddEngineCommands(tamrixApp& app);
