#pragma once

#include <QString>

class QWidget;

// Chooses path in an open file dialog as a user does: typed into its name field, then accepted (selectFile
// takes only existing files at once, and leaves the field alone once the field has the focus).
void TypeIntoFileDialogAndAccept(QWidget* dialog, const QString& path);
