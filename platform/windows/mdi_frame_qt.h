#pragma once

// Inside the window layer only: the toolkit widgets of a frame.
#include <QMainWindow>
#include <QMdiArea>

#include "platform/windows/mdi_frame.h"

namespace platform {

QMainWindow* mainWindowOf(MdiFrame& frame);
QMdiArea* mdiAreaOf(MdiFrame& frame);

}  // namespace platform
