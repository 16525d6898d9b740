#include "platform/dialogs/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

#include "platform/paint/font_qt.h"
#include "platform/paint/text_qt.h"
#include "platform/windows/window.h"
#include "platform/windows/window_widget.h"

namespace platform {
namespace {

// "Text Files (*.txt)|*.txt|..." to Qt's name filters. Qt matches the patterns in a filter's last
// parentheses and, with the details hidden, shows the text before them: the description as written.
QStringList toNameFilters(const std::string& filter) {
  const QStringList parts = latin1ToQString(filter).split('|', Qt::SkipEmptyParts);
  QStringList filters;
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

// Widens the dialog by what the file list lacks for all its columns, within the screen.
void widenForColumns(QFileDialog& dialog, const QTreeView& list) {
  const int missing = list.header()->length() + list.verticalScrollBar()->sizeHint().width() + 2 * list.frameWidth() -
                      list.width();
  if (missing <= 0) return;
  QSize size = dialog.size() + QSize(missing, 0);
  if (const QScreen* screen = dialog.screen()) size = size.boundedTo(screen->availableGeometry().size());
  dialog.resize(size);
}

// The dialog opens wide enough for the file list's columns (name, size, type, date) to show whole: each time
// the folder shown has been read, the columns behind the name take the width of their contents. The file
// model reads other folders too (the last visited, the history, the side bar's places), in any order, so the
// folder read must be the one shown.
void sizeToShowColumns(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (list == nullptr || files == nullptr || dialog.layout() == nullptr) return;
  dialog.resize(dialog.sizeHint());
  dialog.layout()->activate();
  QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, list, files](const QString& folder) {
    if (QDir(folder) != QDir(files->rootPath())) return;
    QHeaderView* header = list->header();
    for (int column = 1; column < header->count(); ++column) {
      header->resizeSection(column, std::max(header->sectionSize(column),
                                             static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column)));
    }
    widenForColumns(dialog, *list);
  });
}

std::optional<std::string> runFileDialog(Window* owner, const std::string& filter, const std::string& caption,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner != nullptr ? widgetOf(*owner) : nullptr, QString::fromStdString(caption));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = toNameFilters(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  sizeToShowColumns(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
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
  start.setPointSizeF(screenPixelsToPoints(initial.pixelHeight));
  QFontDialog dialog(start, owner != nullptr ? widgetOf(*owner) : nullptr);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return toFontSpec(dialog.selectedFont());
}

}  // namespace platform
