#include "private_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

void useSettingsOfThisProcessAlone() {
  static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/qv-settings-XXXXXX"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}
