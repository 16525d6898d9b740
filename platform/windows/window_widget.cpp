#include "platform/windows/window_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <optional>

#include "platform/app/application.h"
#include "platform/paint/device_context_qt.h"
#include "platform/app/keys_qt.h"
#include "platform/paint/text_qt.h"
#include "platform/windows/window_impl.h"

namespace platform {

namespace {

MouseButton fromQtButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
  }
}

MouseEvent fromQtMouse(const QMouseEvent* event, bool isMove) {
  const QPoint p = event->position().toPoint();
  return {isMove ? MouseButton::None : fromQtButton(event->button()), {p.x(), p.y()},
          fromQtModifiers(event->modifiers())};
}

// The characters a key press types, as 8-bit codes. Ctrl with a letter types its control code, as the
// keyboards of old did; other Ctrl and Alt combinations type nothing (AltGr, which is both, types).
// None when it types a character that 8-bit (Latin-1) text cannot hold, such as the euro sign.
std::optional<std::string> typedCharacters(const QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool ctrl = mods.testFlag(Qt::ControlModifier);
  const bool alt = mods.testFlag(Qt::AltModifier);
  if (ctrl && !alt) {
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, static_cast<char>(key - Qt::Key_A + 1));
    return std::string();
  }
  if (alt && !ctrl) return std::string();
  // Delete is a key, not a character.
  if (event->key() == Qt::Key_Delete) return std::string();
  const QString text = event->text();
  for (const QChar c : text) {
    if (c.unicode() > 0xFF) return std::nullopt;
  }
  return qStringToLatin1(text);
}

}  // namespace

WindowWidget::WindowWidget(Window& owner, QWidget* parent) : QAbstractScrollArea(parent), owner_(&owner) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(false);
  // A window shows its own context menus from its mouse events.
  setContextMenuPolicy(Qt::PreventContextMenu);
  viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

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
  pendingPaint -= event->region();
  painter.fillRect(area, toQColor(systemColor(SystemColor::Window)));
  if (owner_ == nullptr) return;
  DeviceContext dc = makeDeviceContext(painter, DeviceKind::Screen);
  Window::Impl& impl = owner_->impl();
  impl.painting = true;
  owner_->onPaint(dc, {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  impl.painting = false;
  if (impl.caretShown() && impl.blinkLit) {
    // A solid caret inverts what lies under it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(impl.caret, Qt::white);
  }
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  if (owner_ == nullptr) return;
  const KeyEvent key{fromQtKey(event->key()), 1, fromQtModifiers(event->modifiers())};
  const std::optional<std::string> typed = typedCharacters(event);
  QPointer<WindowWidget> alive(this);
  bool handled = key.key != key::Unknown && owner_->onKeyDown(key);
  if (!typed) {
    // Refused, not stored as some other character.
    beep(BeepKind::Default);
    return event->accept();
  }
  for (char c : *typed) {
    if (alive.isNull() || owner_ == nullptr) return;
    owner_->onChar(static_cast<unsigned char>(c), 1);
    handled = true;
  }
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
  owner_->impl().updateScrollBars();
  owner_->onResize({viewport()->width(), viewport()->height()});
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  if (owner_ == nullptr) return event->accept();
  Window::Impl& impl = owner_->impl();
  const bool allowed = impl.closeApproved || owner_->canClose();
  impl.closeApproved = false;
  event->setAccepted(allowed);
}

bool WindowWidget::focusNextPrevChild(bool) { return false; }  // Tab is a character of the text

QSize WindowWidget::sizeHint() const { return {480, 320}; }

QWidget* widgetOf(Window& window) { return window.impl().widget; }

Window* windowOf(QWidget* widget) {
  auto* own = dynamic_cast<WindowWidget*>(widget);
  return own != nullptr ? own->owner() : nullptr;
}

}  // namespace platform
