#pragma once

// Inside the window layer only: the toolkit widget behind a Window, and the way from one to the other
// (the shell's frames host document windows through it).
#include <QAbstractScrollArea>
#include <QRegion>

#include "platform/windows/window.h"

namespace platform {

class WindowWidget : public QAbstractScrollArea {
 public:
  WindowWidget(Window& owner, QWidget* parent);
  ~WindowWidget() override;

  Window* owner() const { return owner_; }
  void releaseOwner() { owner_ = nullptr; }

  QRegion pendingPaint;  // invalidated and not yet painted

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  QSize sizeHint() const override;

 private:
  Window* owner_;
};

// The widget of a window (for hosting it in a frame), and the window of a widget or none.
QWidget* widgetOf(Window& window);
Window* windowOf(QWidget* widget);

}  // namespace platform
