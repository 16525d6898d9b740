#pragma once

// Inside the window layer only: the state a Window keeps beside its widget.
#include <QApplication>
#include <QRect>
#include <QTimer>

#include "platform/window.h"
#include "platform/window_widget.h"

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
  // The caret blinks at the desktop's rate; each move or show starts a lit phase.
  QTimer* blink = nullptr;
  bool blinkLit = true;
  void restartBlink() {
    blinkLit = true;
    const int period = QApplication::cursorFlashTime() / 2;
    if (blink == nullptr || period <= 0 || !caretShown()) {
      if (blink != nullptr) blink->stop();
      return;
    }
    blink->start(period);
  }
  void updateScrollBars();
};

}  // namespace platform
