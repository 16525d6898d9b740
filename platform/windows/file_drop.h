#pragma once

#include <string>
#include <vector>

#include "platform/paint/geometry.h"

// Files dropped on a frame by the desktop's drag and drop.
class QDropEvent;
class QWidget;

namespace platform {

struct FileDrop {
  std::string fileName;  // a local path
  Point point;           // the drop point in the frame's client coordinates
  bool inClientArea = false;
};

// Inside the window layer only: the local files of a drop on the widget, in
// the order of the drop; the client area is the part of the widget that
// documents fill.
std::vector<FileDrop> filesOfDrop(const QDropEvent& event, const QWidget& frame, const QWidget& clientArea);

}  // namespace platform
