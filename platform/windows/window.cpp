/*
 * Implements Window on top of a WindowWidget, which the Impl holds and which supplies the
 * viewport, scroll bars and caption. impl_->widget is null once the window has been destroyed, so
 * most methods do nothing or return an empty value then; the caret and scroll state in Impl stay
 * readable. Invalidations are collected in the widget's pendingPaint so that updateNow can repaint
 * them synchronously. The caret is drawn by the window itself: a hide count, a blink timer and
 * repaints of its rectangle. Closing goes through the enclosing frame once canClose agrees.
 */
#include "platform/windows/window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

#include "platform/app/command_binding.h"
#include "platform/paint/text_qt.h"
#include "platform/windows/window_impl.h"

namespace platform {

// The page is the number of whole units that fit in the viewport, at least 1. The maximum position
// is the range less one page, so the last position shows the last page. For example, a viewport
// 205 px wide with xUnit 10 gives xPage 20, and an xRange of 50 gives a maximum of 30. An xRange
// of 15 gives 0.
void Window::Impl::updateScrollBars() {
  if (widget == nullptr) return;
  const QSize client = widget->viewport()->size();
  const int xPage = std::max(1, client.width() / std::max(1, xUnit));
  const int yPage = std::max(1, client.height() / std::max(1, yUnit));
  QScrollBar* horizontal = widget->horizontalScrollBar();
  QScrollBar* vertical = widget->verticalScrollBar();
  horizontal->setPageStep(xPage);
  vertical->setPageStep(yPage);
  horizontal->setRange(0, std::max(0, xRange - xPage));
  vertical->setRange(0, std::max(0, yRange - yPage));
}

Window::Window(Window* parent) : impl_(std::make_unique<Impl>()) {
  // A child window's widget is placed inside its parent window's widget.
  impl_->widget = new WindowWidget(*this, parent != nullptr ? parent->impl_->widget : nullptr);
  bindCommandTarget(impl_->widget, this);
  impl_->blink = new QTimer(impl_->widget);
  Impl* impl = impl_.get();
  // While the caret is not shown, each tick restarts the blink instead of toggling. Otherwise it
  // flips the lit state and repaints the caret.
  QObject::connect(impl->blink, &QTimer::timeout, impl->widget, [impl] {
    if (!impl->caretShown()) return impl->restartBlink();
    impl->blinkLit = !impl->blinkLit;
    impl->repaintCaret();
  });
}

Window::~Window() {
  // The widget is released from this window and the pointer is nulled before deletion. Anything
  // that runs while the widget is being deleted then finds no widget.
  impl_->destroying = true;
  if (WindowWidget* widget = impl_->widget) {
    widget->releaseOwner();
    impl_->widget = nullptr;
    delete widget;
  }
}

// These are the defaults for derived windows: nothing is painted or handled, onKeyDown reports the
// key as unhandled, and canClose agrees.
void Window::onPaint(DeviceContext&, const Rect&) {}
bool Window::onKeyDown(const KeyEvent&) { return false; }
void Window::onChar(int, int) {}
void Window::onMouseDown(const MouseEvent&) {}
void Window::onMouseMove(const MouseEvent&) {}
void Window::onMouseUp(const MouseEvent&) {}
void Window::onDoubleClick(const MouseEvent&) {}
void Window::onFocusIn() {}
void Window::onFocusOut() {}
void Window::onScroll() {}
void Window::onResize(Size) {}
bool Window::canClose() { return true; }

Rect Window::clientRect() const {
  if (impl_->widget == nullptr) return {};
  const QSize size = impl_->widget->viewport()->size();
  return {0, 0, size.width(), size.height()};
}

Point Window::clientToScreen(Point p) const {
  if (impl_->widget == nullptr) return p;
  const QPoint global = impl_->widget->viewport()->mapToGlobal(QPoint(p.x, p.y));
  return {global.x(), global.y()};
}

void Window::setCaption(const std::string& caption) {
  QWidget* widget = impl_->widget;
  if (widget == nullptr) return;
  const QString title = latin1ToQString(caption);
  widget->setWindowTitle(title);
  // A child frame shows the caption of the window it hosts.
  for (QWidget* frame = widget->parentWidget(); frame != nullptr; frame = frame->parentWidget()) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(frame)) {
      child->setWindowTitle(title);
      break;
    }
  }
}

std::string Window::caption() const {
  return impl_->widget != nullptr ? qStringToLatin1(impl_->widget->windowTitle()) : std::string();
}

void Window::show() {
  if (impl_->widget != nullptr) impl_->widget->show();
}

void Window::resize(Size clientSize) {
  WindowWidget* widget = impl_->widget;
  if (widget == nullptr) return;
  // outer is what the widget adds around its viewport, such as frame and scroll bars. With a
  // 400×300 widget whose viewport is 383×283, a 100×50 client size becomes 117×67.
  const QSize outer = widget->size() - widget->viewport()->size();
  widget->resize(clientSize.width + outer.width(), clientSize.height + outer.height());
}

void Window::setFocus() {
  if (impl_->widget != nullptr) impl_->widget->setFocus(Qt::OtherFocusReason);
}

bool Window::hasFocus() const { return impl_->widget != nullptr && impl_->widget->hasFocus(); }

void Window::setCursorShape(CursorShape shape) {
  if (impl_->widget == nullptr) return;
  const Qt::CursorShape qt = shape == CursorShape::IBeam  ? Qt::IBeamCursor
                             : shape == CursorShape::Wait ? Qt::WaitCursor
                                                          : Qt::ArrowCursor;
  impl_->widget->viewport()->setCursor(qt);
}

void Window::invalidate(bool erase) { invalidate(clientRect(), erase); }

// Every repaint clears its area first, so erase and no-erase paint alike.
void Window::invalidate(const Rect& rect, bool) {
  if (impl_->widget == nullptr || rect.isEmpty()) return;
  const QRect area(rect.left, rect.top, rect.width(), rect.height());
  // The area is kept in pendingPaint as well as scheduled, so that updateNow can repaint it at
  // once.
  impl_->widget->pendingPaint += area;
  impl_->widget->viewport()->update(area);
}

void Window::updateNow() {
  WindowWidget* widget = impl_->widget;
  if (widget == nullptr || widget->pendingPaint.isEmpty()) return;
  const QRegion region = widget->pendingPaint;
  // pendingPaint is cleared before the repaint, so invalidations made during painting are kept for
  // the next update.
  widget->pendingPaint = QRegion();
  widget->viewport()->repaint(region);
}

void Window::createCaret(int width, int height) {
  // A new caret replaces any old one. It starts hidden (hide count 1), so showCaret is needed
  // before it appears. Both sides are at least 1 pixel.
  destroyCaret();
  impl_->caretCreated = true;
  impl_->caretHides = 1;
  impl_->restartBlink();
  impl_->caret = QRect(0, 0, std::max(1, width), std::max(1, height));
}

void Window::destroyCaret() {
  if (!impl_->caretCreated) return;
  // The caret's area is repainted while the caret still exists, so its last drawing is removed.
  impl_->repaintCaret();
  impl_->caretCreated = false;
  impl_->caretHides = 0;
  impl_->restartBlink();
}

void Window::setCaretPosition(Point p) {
  if (!impl_->caretCreated) return;
  // The old area is repainted, then the caret moves, then the new area is repainted.
  impl_->repaintCaret();
  impl_->caret.moveTo(p.x, p.y);
  impl_->restartBlink();
  impl_->repaintCaret();
}

void Window::showCaret() {
  // The caret shows only when the hide count returns to 0. Extra shows beyond the hides do
  // nothing. No repaint is requested while painting is under way.
  if (!impl_->caretCreated || impl_->caretHides == 0) return;
  if (--impl_->caretHides == 0) {
    impl_->keepBlinking();
    if (!impl_->painting) impl_->repaintCaret();
  }
}

void Window::hideCaret() {
  if (!impl_->caretCreated) return;
  // Only the first of nested hides repaints; later hides just count.
  if (impl_->caretHides++ == 0 && !impl_->painting) impl_->repaintCaret();
}

bool Window::caretVisible() const { return impl_->caretShown(); }

Rect Window::caretRect() const {
  const QRect& c = impl_->caret;
  // The right and bottom edges are left plus width and top plus height.
  return impl_->caretCreated ? Rect{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()} : Rect{};
}

void Window::setScrollUnits(int xUnit, int yUnit) {
  impl_->xUnit = std::max(1, xUnit);
  impl_->yUnit = std::max(1, yUnit);
  impl_->updateScrollBars();
}

void Window::setScrollRange(int xRange, int yRange) {
  impl_->xRange = std::max(0, xRange);
  impl_->yRange = std::max(0, yRange);
  impl_->updateScrollBars();
}

Point Window::scrollPosition() const {
  if (impl_->widget == nullptr) return {};
  return {impl_->widget->horizontalScrollBar()->value(), impl_->widget->verticalScrollBar()->value()};
}

void Window::scrollTo(int x, int y) {
  if (impl_->widget == nullptr) return;
  impl_->widget->horizontalScrollBar()->setValue(x);
  impl_->widget->verticalScrollBar()->setValue(y);
}

Size Window::scrollRange() const { return {impl_->xRange, impl_->yRange}; }

namespace {

// The frame of a window: the nearest enclosing top-level or MDI child window.
QWidget* frameOf(QWidget* widget) {
  QWidget* frame = widget;
  // The walk stops at a top-level window, an MDI child frame, or a widget with no parent.
  while (!frame->isWindow() && qobject_cast<QMdiSubWindow*>(frame) == nullptr && frame->parentWidget() != nullptr) {
    frame = frame->parentWidget();
  }
  return frame;
}

}  // namespace

void Window::bringToFront() {
  if (impl_->widget == nullptr) return;
  QWidget* frame = frameOf(impl_->widget);
  // A minimised frame is restored before it is activated.
  if (frame->isMinimized()) frame->showNormal();
  auto* child = qobject_cast<QMdiSubWindow*>(frame);
  if (child != nullptr && child->mdiArea() != nullptr) {
    child->mdiArea()->setActiveSubWindow(child);
  } else {
    frame->raise();
    frame->activateWindow();
  }
}

bool Window::closeFrame() {
  WindowWidget* widget = impl_->widget;
  // The document's own canClose is asked first; a refusal leaves the frame untouched.
  if (widget == nullptr || !canClose()) return false;
  QWidget* frame = frameOf(widget);
  // closeApproved is set for the duration of frame->close(). It is reset afterwards only if the
  // widget still exists and still belongs to this window.
  impl_->closeApproved = true;
  QPointer<WindowWidget> alive(widget);
  const bool closed = frame->close();
  if (!alive.isNull() && impl_->widget != nullptr) impl_->closeApproved = false;
  return closed;
}

int Window::borderWidth() { return 1; }

}  // namespace platform
