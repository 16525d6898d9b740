#include "file_dialog_choice.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

void TypeIntoFileDialogAndAccept(QWidget* dialog, const QString& path) {
  dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
  QMetaObject::invokeMethod(dialog, "accept");
}
