#pragma once

#include <memory>
#include <string>

#include "platform/app/commands.h"
#include "platform/paint/device_context.h"
#include "platform/paint/geometry.h"
#include "platform/app/keys.h"

// A window of the program: a client area with paint, key, character, mouse, focus, scroll and size
// events, a caret, scroll bars counted in whole units (characters, lines) and its own command target.
// The window and its toolkit widget live and die together: deleting the window destroys the widget, and
// when a parent destroys the widget the window is deleted with it.
namespace platform {

struct MouseEvent {
  MouseButton button = MouseButton::None;  // the button that changed; None for moves
  Point point;                             // in client coordinates
  Modifiers modifiers;
};

enum class CursorShape { Arrow, IBeam, Wait };

class Window : public CommandTarget {
 public:
  explicit Window(Window* parent = nullptr);
  ~Window() override;

  // --- events; the defaults do nothing (default processing) ---
  virtual void onPaint(DeviceContext& dc, const Rect& area);
  // Returns whether the key was handled; an unhandled key goes on to the enclosing windows.
  virtual bool onKeyDown(const KeyEvent& event);
  // A character typed (8-bit code; control characters such as CR 13, TAB 9 and BS 8 included).
  virtual void onChar(int code, int repeat);
  virtual void onMouseDown(const MouseEvent& event);
  virtual void onMouseMove(const MouseEvent& event);
  virtual void onMouseUp(const MouseEvent& event);
  virtual void onDoubleClick(const MouseEvent& event);
  virtual void onFocusIn();
  virtual void onFocusOut();
  virtual void onScroll();  // after the scroll position changed
  virtual void onResize(Size clientSize);
  // The close query; false keeps the window open.
  virtual bool canClose();

  // --- state ---
  Rect clientRect() const;  // (0, 0, width, height) of the client area
  Point clientToScreen(Point p) const;
  // The caption, shown by the window's frame (its own title bar, or the MDI child frame hosting it).
  void setCaption(const std::string& caption);
  std::string caption() const;
  void show();
  void resize(Size clientSize);
  void setFocus();
  bool hasFocus() const;
  void setCursorShape(CursorShape shape);

  // --- painting ---
  void invalidate(bool erase = true);
  void invalidate(const Rect& rect, bool erase = true);
  void updateNow();  // paints what is invalid at once

  // --- caret (one per window, drawn over the painting) ---
  void createCaret(int width, int height);
  void destroyCaret();
  void setCaretPosition(Point p);
  void showCaret();
  void hideCaret();  // hides nest: each hide needs its show
  bool caretVisible() const;
  Rect caretRect() const;

  // --- scrolling; positions and ranges in units ---
  void setScrollUnits(int xUnit, int yUnit);
  // The content's size in units; the largest position leaves the last page in view.
  void setScrollRange(int xRange, int yRange);
  Point scrollPosition() const;
  void scrollTo(int x, int y);  // clamped into the range
  Size scrollRange() const;

  // Closes the window's frame after one close query; returns whether it closed.
  bool closeFrame();
  // Brings the window's frame in front, restored if it was minimised: an MDI child becomes the active one.
  void bringToFront();

  // The width of a thin window border in pixels.
  static int borderWidth();

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
