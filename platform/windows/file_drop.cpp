/*
 * Turns the URLs of a drop into local file drops, skipping others; all share the drop point and
 * whether it falls in the client area.
 */
#include "platform/windows/file_drop.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace platform {

std::vector<FileDrop> filesOfDrop(const QDropEvent& event, const QWidget& frame, const QWidget& clientArea) {
  std::vector<FileDrop> drops;
  const QMimeData* data = event.mimeData();
  if (data == nullptr || !data->hasUrls()) return drops;
  const QPoint at = event.position().toPoint();
  // The point is in the frame's coordinates, mapped into the client area to test it.
  const bool inClient = clientArea.rect().contains(clientArea.mapFrom(&frame, at));
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    drops.push_back({QFile::encodeName(url.toLocalFile()).toStdString(), {at.x(), at.y()}, inClient});
  }
  return drops;
}

}  // namespace platform
