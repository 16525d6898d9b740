#include "x11_keyboard.h"

#include <QGuiApplication>

// After the toolkit: Xlib's headers define macros (Bool, KeyPress, None) that clash with its names.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace x11_keyboard {
namespace {

Display* display() {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->display() : nullptr;
}

}  // namespace

bool available() {
  Display* server = display();
  int event = 0, error = 0, major = 0, minor = 0;
  return server != nullptr && XTestQueryExtension(server, &event, &error, &major, &minor);
}

void tap(LockKey key) {
  Display* server = display();
  const KeyCode code = XKeysymToKeycode(server, key == LockKey::CapsLock ? XK_Caps_Lock : XK_Num_Lock);
  XTestFakeKeyEvent(server, code, True, CurrentTime);
  XTestFakeKeyEvent(server, code, False, CurrentTime);
  XSync(server, False);
}

void focusNowhere() { focusWindow(None); }

void focusWindow(unsigned long window) {
  Display* server = display();
  XSetInputFocus(server, window, RevertToNone, CurrentTime);
  XSync(server, False);
}

}  // namespace x11_keyboard
