#pragma once

// Inside the window layer only: the program's 8-bit (Latin-1) texts to the toolkit's strings and back.
#include <QString>
#include <string>

namespace platform {

inline QString latin1ToQString(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 become '?'.
inline std::string qStringToLatin1(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace platform
