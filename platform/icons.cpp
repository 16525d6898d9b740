#include "platform/icons.h"

#include <QString>

namespace platform {

// Until the program's own drawings are built in, only the desktop theme's icons show.
QIcon ProgramIcon(std::string_view, std::string_view themeName) {
  if (themeName.empty()) return QIcon();
  return QIcon::fromTheme(QString::fromUtf8(themeName.data(), static_cast<qsizetype>(themeName.size())));
}

}  // namespace platform
