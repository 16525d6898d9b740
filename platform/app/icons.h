#pragma once
#include <QIcon>
#include <string_view>
namespace platform {
// The program's picture called name: the desktop theme's icon themeName when one is given and installed,
// else the program's own drawing of name, built into the program.
QIcon ProgramIcon(std::string_view name, std::string_view themeName = {});
}
