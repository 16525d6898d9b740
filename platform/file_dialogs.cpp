/*
 * Runs the common Open, Save As and Font dialogs modally, using Qt's own widget dialogs.
 * toNameFilters turns '|'-separated pairs of a description and a pattern into Qt name filters.
 * runFileDialog sets up and runs a QFileDialog, and the Open and Save functions differ only in its
 * accept mode. chooseFont converts between FontSpec and QFont on the way in and out.
 */
#include "platform/file_dialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QStringList>

#include "platform/font_qt.h"
#include "platform/text_qt.h"
#include "platform/window.h"
#include "platform/window_widget.h"

namespace platform {
namespace {

// "Text Files (*.txt)|*.txt|..." to Qt's name filters. Qt matches the patterns in a filter's last
// parentheses and, with the details hidden, shows the text before them: the description as written.
QStringList toNameFilters(const std::string& filter) {
  // SkipEmptyParts drops the empty piece after the final '|'.
  const QStringList parts = latin1ToQString(filter).split('|', Qt::SkipEmptyParts);
  QStringList filters;
  // Pairs are read two at a time, and a trailing description without a pattern is ignored.
  // Example: "Text (*.txt)|*.txt;*.log|All|*.*|" gives "Text (*.txt) (*.txt *.log)" and "All (*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    // "*.*" means every file; here names need no dot (README).
    for (QString& pattern : patterns) {
      if (pattern.trimmed() == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    filters.push_back(parts[i].trimmed() + " (" + patterns.join(' ') + ")");
  }
  return filters;
}

std::optional<std::string> runFileDialog(Window* owner, const std::string& filter, const std::string& caption,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner != nullptr ? widgetOf(*owner) : nullptr, QString::fromStdString(caption));
  // Qt's widget dialog is used rather than the native one, so the filters behave as set here on
  // every platform.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode);
  // Open accepts only a file that exists, while Save accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = toNameFilters(filter);
  // With no usable pair, Qt's default filter stays in place.
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The name is converted to the local file-system encoding, not to Latin-1.
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace

std::optional<std::string> chooseFileToOpen(Window* owner, const std::string& filter, const std::string& caption) {
  return runFileDialog(owner, filter, caption, QFileDialog::AcceptOpen);
}

std::optional<std::string> chooseFileToSave(Window* owner, const std::string& filter, const std::string& caption) {
  return runFileDialog(owner, filter, caption, QFileDialog::AcceptSave);
}

std::optional<FontSpec> chooseFont(Window* owner, const FontSpec& initial) {
  // The dialog speaks in points.
  QFont start = toQFont(initial);
  // FontSpec keeps a pixel height, so it is converted to points before the dialog sees it.
  start.setPointSizeF(screenPixelsToPoints(initial.pixelHeight));
  QFontDialog dialog(start, owner != nullptr ? widgetOf(*owner) : nullptr);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return toFontSpec(dialog.selectedFont());
}

}  // namespace platform
