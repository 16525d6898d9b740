/*
 * Joins a Window to a toolkit scroll-area widget: the WindowWidget turns paint, key, mouse, focus,
 * scroll, resize and close events into the Window's virtual handlers, and the Window's methods act
 * on the widget. The two point at each other and either may go first: deleting the widget deletes
 * its Window unless the Window is already being destroyed, and destroying the Window releases the
 * widget's owner and deletes it, so Window methods check for a null widget. The Window also keeps
 * a caret drawn by the widget's paint, a pending repaint region that updateNow flushes, and scroll
 * ranges counted in units.
 */
#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

#include "platform/command_binding.h"
#include "platform/device_context_qt.h"
#include "platform/keys_qt.h"
#include "platform/window_widget.h"

namespace platform {

struct Window::Impl {
  WindowWidget* widget = nullptr;
  bool destroying = false;
  bool closeApproved = false;  // the close query was answered by closeFrame
  // Caret: created hidden; visible while no hide is outstanding.
  bool caretCreated = false;
  // Hides not yet matched by a show; createCaret starts it at 1, so a new caret stays hidden until
  // the first showCaret.
  int caretHides = 0;
  QRect caret;
  // Scrolling in units.
  int xUnit = 1;
  int yUnit = 1;
  // The content's extent in units; the scroll bar's maximum is the range less one page.
  int xRange = 0;
  int yRange = 0;

  QRect caretArea() const { return caret; }
  bool caretShown() const { return caretCreated && caretHides == 0; }
  // Only schedules a repaint of the caret rectangle; the paint then redraws that area and XORs the
  // caret only if it is shown, so calling this around a state change erases or draws the caret.
  void repaintCaret() {
    if (widget != nullptr) widget->viewport()->update(caret);
  }
  void updateScrollBars();
};

void Window::Impl::updateScrollBars() {
  if (widget == nullptr) return;
  const QSize client = widget->viewport()->size();
  // A page in whole units: a 400-pixel viewport with 16-pixel units is 25 units; at least 1, and a
  // unit of zero counts as 1.
  const int xPage = std::max(1, client.width() / std::max(1, xUnit));
  const int yPage = std::max(1, client.height() / std::max(1, yUnit));
  QScrollBar* horizontal = widget->horizontalScrollBar();
  QScrollBar* vertical = widget->verticalScrollBar();
  horizontal->setPageStep(xPage);
  vertical->setPageStep(yPage);
  // The value is the first visible unit: a 100-unit range with a 25-unit page runs 0..75; content
  // smaller than a page gives 0..0.
  horizontal->setRange(0, std::max(0, xRange - xPage));
  vertical->setRange(0, std::max(0, yRange - yPage));
}

namespace {

MouseButton fromQtButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
  }
}

// For a move the toolkit's button() names no button, so None is set outright.
MouseEvent fromQtMouse(const QMouseEvent* event, bool isMove) {
  const QPoint p = event->position().toPoint();
  return {isMove ? MouseButton::None : fromQtButton(event->button()), {p.x(), p.y()},
          fromQtModifiers(event->modifiers())};
}

// The characters a key press types, as 8-bit codes. Ctrl with a letter types its control code, as the
// keyboards of old did; other Ctrl and Alt combinations type nothing (AltGr, which is both, types).
std::string typedCharacters(const QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool ctrl = mods.testFlag(Qt::ControlModifier);
  const bool alt = mods.testFlag(Qt::AltModifier);
  std::string typed;
  if (ctrl && !alt) {
    const int key = event->key();
    // Example: Ctrl+C is 2 keys past A, so it types code 3.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) typed.push_back(static_cast<char>(key - Qt::Key_A + 1));
    return typed;
  }
  if (alt && !ctrl) return typed;
  // Delete is a key, not a character.
  if (event->key() == Qt::Key_Delete) return typed;
  // Characters beyond 8 bits type '?', since the window takes 8-bit codes.
  for (QChar c : event->text()) typed.push_back(c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?');
  return typed;
}

}  // namespace

// ---------------------------------------------------------------- widget

WindowWidget::WindowWidget(Window& owner, QWidget* parent) : QAbstractScrollArea(parent), owner_(&owner) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
  // The viewport paints every pixel itself (paintEvent fills its area first), so the toolkit
  // neither erases nor fills it.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, mouse moves arrive only while a button is held.
  viewport()->setMouseTracking(false);
  // A window shows its own context menus from its mouse events.
  setContextMenuPolicy(Qt::PreventContextMenu);
  viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

// When the toolkit deletes the widget (with its parent or a closed frame) the Window goes too,
// unless the Window's destructor is what deletes it; owner_ is cleared first so handlers skip the
// dying Window.
WindowWidget::~WindowWidget() {
  if (Window* owner = owner_) {
    owner_ = nullptr;
    owner->impl().widget = nullptr;
    if (!owner->impl().destroying) delete owner;
  }
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect area = event->rect();
  // What is painted now leaves the pending region, so updateNow does not paint it again.
  pendingPaint -= event->region();
  // The area is cleared before onPaint, so a window's drawing need not erase.
  painter.fillRect(area, toQColor(systemColor(SystemColor::Window)));
  if (owner_ == nullptr) return;
  DeviceContext dc = makeDeviceContext(painter, DeviceKind::Screen);
  // Rect takes exclusive right and bottom: a QRect spanning 10..19 is passed as 10..20.
  owner_->onPaint(dc, {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  const Window::Impl& impl = owner_->impl();
  if (impl.caretShown()) {
    // A solid caret inverts what lies under it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(impl.caret, Qt::white);
  }
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  if (owner_ == nullptr) return;
  const KeyEvent key{fromQtKey(event->key()), 1, fromQtModifiers(event->modifiers())};
  const std::string typed = typedCharacters(event);
  // onKeyDown or onChar may delete this widget (a key that closes the document); the guard stops
  // the loop after that.
  QPointer<WindowWidget> alive(this);
  // An unknown key skips onKeyDown but may still type characters.
  bool handled = key.key != key::Unknown && owner_->onKeyDown(key);
  for (char c : typed) {
    if (alive.isNull() || owner_ == nullptr) return;
    owner_->onChar(static_cast<unsigned char>(c), 1);
    handled = true;
  }
  // A key that is not accepted goes on to the parent widget.
  event->setAccepted(handled);
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  if (owner_ != nullptr) owner_->onMouseDown(fromQtMouse(event, false));
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  if (owner_ != nullptr) owner_->onMouseMove(fromQtMouse(event, true));
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (owner_ != nullptr) owner_->onMouseUp(fromQtMouse(event, false));
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (owner_ != nullptr) owner_->onDoubleClick(fromQtMouse(event, false));
}

void WindowWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  if (owner_ != nullptr) owner_->onFocusIn();
}

void WindowWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  if (owner_ != nullptr) owner_->onFocusOut();
}

void WindowWidget::scrollContentsBy(int, int) {
  // The window offsets its own drawing; a scroll repaints the client area.
  viewport()->update();
  if (owner_ != nullptr) owner_->onScroll();
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (owner_ == nullptr) return;
  // Page steps depend on the viewport size, so the bars are recomputed before onResize sees the
  // new size.
  owner_->impl().updateScrollBars();
  owner_->onResize({viewport()->width(), viewport()->height()});
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // A widget without a Window closes unasked.
  if (owner_ == nullptr) return event->accept();
  Window::Impl& impl = owner_->impl();
  // A close begun by closeFrame or by the client's closeAllAsked has asked canClose already; the
  // flag spares a second question and holds for one close only.
  const bool allowed = impl.closeApproved || owner_->canClose();
  impl.closeApproved = false;
  event->setAccepted(allowed);
}

bool WindowWidget::focusNextPrevChild(bool) { return false; }  // Tab is a character of the text

QSize WindowWidget::sizeHint() const { return {480, 320}; }

QWidget* widgetOf(Window& window) { return window.impl().widget; }

// Null for any widget that is not a window's widget, a null widget included.
Window* windowOf(QWidget* widget) {
  auto* own = dynamic_cast<WindowWidget*>(widget);
  return own != nullptr ? own->owner() : nullptr;
}

// ---------------------------------------------------------------- window

Window::Window(Window* parent) : impl_(std::make_unique<Impl>()) {
  // A child's widget hangs under the parent Window's widget, so the toolkit deletes it, and
  // through it this Window, with the parent.
  impl_->widget = new WindowWidget(*this, parent != nullptr ? parent->impl_->widget : nullptr);
  bindCommandTarget(impl_->widget, this);
}

Window::~Window() {
  // Tells the widget's destructor not to delete this Window a second time.
  impl_->destroying = true;
  if (WindowWidget* widget = impl_->widget) {
    widget->releaseOwner();
    impl_->widget = nullptr;
    delete widget;
  }
}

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
  if (impl_->widget != nullptr) impl_->widget->setWindowTitle(QString::fromLatin1(caption.data(), caption.size()));
}

std::string Window::caption() const {
  return impl_->widget != nullptr ? impl_->widget->windowTitle().toLatin1().toStdString() : std::string();
}

void Window::show() {
  if (impl_->widget != nullptr) impl_->widget->show();
}

void Window::resize(Size clientSize) {
  WindowWidget* widget = impl_->widget;
  if (widget == nullptr) return;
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
  // Recorded so that updateNow can paint at once what is still waiting.
  impl_->widget->pendingPaint += area;
  impl_->widget->viewport()->update(area);
}

// Paints pending areas at once instead of waiting for the event loop; the region is copied and
// cleared first, since paintEvent subtracts from it too.
void Window::updateNow() {
  WindowWidget* widget = impl_->widget;
  if (widget == nullptr || widget->pendingPaint.isEmpty()) return;
  const QRegion region = widget->pendingPaint;
  widget->pendingPaint = QRegion();
  widget->viewport()->repaint(region);
}

// Replaces any earlier caret; the new one sits at the origin, hidden once, at least 1 by 1 pixels.
void Window::createCaret(int width, int height) {
  destroyCaret();
  impl_->caretCreated = true;
  impl_->caretHides = 1;
  impl_->caret = QRect(0, 0, std::max(1, width), std::max(1, height));
}

void Window::destroyCaret() {
  if (!impl_->caretCreated) return;
  // The repaint runs later, after the flag is cleared, so the area is redrawn without the caret.
  impl_->repaintCaret();
  impl_->caretCreated = false;
  impl_->caretHides = 0;
}

void Window::setCaretPosition(Point p) {
  if (!impl_->caretCreated) return;
  // Both the old and the new place are repainted, so the caret leaves no trace behind.
  impl_->repaintCaret();
  impl_->caret.moveTo(p.x, p.y);
  impl_->repaintCaret();
}

void Window::showCaret() {
  if (!impl_->caretCreated || impl_->caretHides == 0) return;
  // Shows beyond the hides are ignored; the caret appears only when the last hide is matched.
  if (--impl_->caretHides == 0) impl_->repaintCaret();
}

void Window::hideCaret() {
  if (!impl_->caretCreated) return;
  // Only the first hide erases the caret; later ones just deepen the count.
  if (impl_->caretHides++ == 0) impl_->repaintCaret();
}

bool Window::caretVisible() const { return impl_->caretShown(); }

Rect Window::caretRect() const {
  const QRect& c = impl_->caret;
  // Exclusive right and bottom, hence left plus width.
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

// The toolkit clamps a value outside the bar's range, and a change reaches scrollContentsBy, which
// repaints and calls onScroll.
void Window::scrollTo(int x, int y) {
  if (impl_->widget == nullptr) return;
  impl_->widget->horizontalScrollBar()->setValue(x);
  impl_->widget->verticalScrollBar()->setValue(y);
}

Size Window::scrollRange() const { return {impl_->xRange, impl_->yRange}; }

bool Window::closeFrame() {
  WindowWidget* widget = impl_->widget;
  if (widget == nullptr || !canClose()) return false;
  // The frame is the nearest enclosing top-level or MDI child window.
  QWidget* frame = widget;
  // The walk stops at a top-level widget, at an MDI child frame, or at a widget with no parent.
  while (!frame->isWindow() && qobject_cast<QMdiSubWindow*>(frame) == nullptr && frame->parentWidget() != nullptr) {
    frame = frame->parentWidget();
  }
  // Set before close() so the widget's closeEvent does not ask canClose again.
  impl_->closeApproved = true;
  QPointer<WindowWidget> alive(widget);
  const bool closed = frame->close();
  // If the close deleted the widget, this Window went with it and nothing more is touched;
  // otherwise the approval is withdrawn.
  if (!alive.isNull() && impl_->widget != nullptr) impl_->closeApproved = false;
  return closed;
}

int Window::borderWidth() { return 1; }

}  // namespace platform
