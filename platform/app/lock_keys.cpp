#include "platform/app/lock_keys.h"

#include <QGuiApplication>

// After the toolkit: Xlib's headers define macros (Bool, KeyPress, None) that clash with its names.
#include <X11/XKBlib.h>

namespace platform {
namespace {

// The state of one of the keyboard's named indicators (its lights); off when the keymap has no such one.
bool indicatorOn(Display* display, const char* name) {
  Bool on = False;
  return XkbGetNamedIndicator(display, XInternAtom(display, name, False), nullptr, &on, nullptr, nullptr) && on;
}

}  // namespace

std::optional<LockKeyStates> readLockKeyStates() {
  const auto* application = qGuiApp;
  const auto* x11 = application != nullptr ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return std::nullopt;
  return LockKeyStates{indicatorOn(display, "Caps Lock"), indicatorOn(display, "Num Lock")};
}

}  // namespace platform
