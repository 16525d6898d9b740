#pragma once

// Inside the window layer only: the state a Window keeps beside its widget.
#include <QApplication>
#include <QRect>
#include <QTimer>

#include "platform/windows/window.h"
#include "platform/windows/window_widget.h"

namespace platform {

struct Window::Impl {
  WindowWidget* widget = nullptr;
  bool destroying = false;
  bool closeApproved = false;  // the close query was answered by closeFrame
  // Caret: created hidden; visible while no hide is outstanding.
  bool caretCreated = false;
  int caretHides = 0;
  QRect caret;
  // Scrolling in units.
  int xUnit = 1;
  int yUnit = 1;
  int xRange = 0;
  int yRange = 0;

  bool caretShown() const { return caretCreated && caretHides == 0; }
  void repaintCaret() {
    if (widget != nullptr) widget->viewport()->update(caret);
  }
  // The caret blinks at the desktop's rate (none with a flash time of 0); each move starts a lit phase.
  QTimer* blink = nullptr;
  bool blinkLit = true;
  static int blinkPeriod() { return QApplication::cursorFlashTime() / 2; }
  void restartBlink() {
    blinkLit = true;
    if (blink == nullptr) return;
    if (blinkPeriod() <= 0 || !caretShown()) blink->stop();
    else blink->start(blinkPeriod());
  }
  // A caret shown again after a hide goes on blinking in its phase.
  void keepBlinking() {
    if (blink != nullptr && !blink->isActive()) restartBlink();
  }
  // The window is painting: the caret is drawn over what it paints, so hiding and showing it inside the
  // painting asks for no further painting.
  bool painting = false;
  void updateScrollBars();
};

}  // namespace platform
