/*
 * Keeps one text-browser window for help, made on the first request as a top-level child of the
 * main window and reused afterwards. A help file is read whole as Latin-1 and shown as plain text;
 * a context request only names its topic in the title.
 */
#include "platform/windows/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>

#include "platform/dialogs/message_box.h"
#include "platform/windows/mdi_frame_qt.h"

namespace platform {
namespace {

// Shared by every frame; the guarded pointer reads as null once the viewer is deleted, with its
// parent or by a quit.
QPointer<QTextBrowser> viewer;

const char* const kHelpOnHelp =
    "Using Help\n\n"
    "F1 shows the contents of the help file.\n"
    "Shift+F1 turns on context help: the next command chosen shows its help topic instead of running.\n"
    "Escape turns context help off.\n"
    "Holding F1 while choosing a menu command shows the command's topic.\n";

void show(MdiFrame& owner, const QString& title, const QString& text) {
  QMainWindow* window = mainWindowOf(owner);
  if (viewer.isNull()) {
    viewer = new QTextBrowser(window);
    viewer->setWindowFlag(Qt::Window);
    viewer->resize(viewer->fontMetrics().averageCharWidth() * 80, viewer->fontMetrics().height() * 30);
    // Escape closes the viewer, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), viewer);
    QObject::connect(close, &QShortcut::activated, viewer, &QWidget::close);
  }
  // A viewer that opens stands over the middle of the main window.
  if (!viewer->isVisible()) {
    QRect place = viewer->frameGeometry();
    place.moveCenter(window->frameGeometry().center());
    viewer->move(place.topLeft());
  }
  viewer->setWindowTitle(title);
  viewer->setPlainText(text);
  viewer->show();
  viewer->raise();
}

}  // namespace

bool requestHelp(MdiFrame& owner, const std::string& helpFile, HelpRequest request, int contextId) {
  if (request == HelpRequest::Quit) {
    // Deleting null does nothing, so a quit with no viewer still succeeds.
    delete viewer.data();
    return true;
  }
  if (request == HelpRequest::HelpOnHelp) {
    show(owner, QStringLiteral("Using Help"), QString::fromLatin1(kHelpOnHelp));
    return true;
  }
  const QString name = QFile::decodeName(helpFile.c_str());
  QFile file(name);
  // A path naming a folder, or a file that cannot be opened, fails like a missing one.
  if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)) {
    // As a desktop's help engine does, the user learns which file it looked for.
    showMessage(nullptr, "Cannot find the help file \"" + helpFile + "\" in the current folder.", "Help",
                MessageButtons::Ok, MessageIcon::Exclamation);
    return false;
  }
  const QString contents = QString::fromLatin1(file.readAll());
  // Example: context 42 of help.txt titles the window "help.txt - topic 42".
  const QString title = request == HelpRequest::Context ? QStringLiteral("%1 - topic %2").arg(name).arg(contextId) : name;
  show(owner, title, contents);
  return true;
}

// Closing hides the viewer without deleting it, so it counts as open only while visible.
bool helpViewerOpen() { return viewer && viewer->isVisible(); }

}  // namespace platform
